// avcconfig: loads, saves and edits AVC encoder settings through the configuration module, as a host does.

#include "Commands.h"
#include "platform/ProgramArguments.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using avcconfig::kExitOk;
using avcconfig::kExitUsage;

// avcconfig help [COMMAND]
int runHelp(const std::vector<std::string>& arguments) {
    // Help that was asked for goes to stdout with a success code; the overview after a mistake
    // goes to stderr, so it does not mix with piped output.
    if (arguments.empty()) {
        avcconfig::printOverview(stdout);
        return kExitOk;
    }
    const avcconfig::Command* command = avcconfig::findCommand(arguments[0]);
    if (!command || arguments.size() > 1) {
        std::fprintf(stderr, "avcconfig help: %s\n",
                     command ? "takes one command name" : ("no command \"" + arguments[0] + "\"").c_str());
        avcconfig::printOverview(stderr);
        return kExitUsage;
    }
    avcconfig::printHelp(stdout, *command);
    return kExitOk;
}

} // namespace

// Picks the command by its first argument, settles requests for help, then parses the remaining
// arguments against that command's own options and returns its exit code.
int main(int argc, char** argv) {
    qv::platform::useUtf8Console();
    const std::vector<std::string> arguments = qv::platform::programArguments(argc, argv);
    if (arguments.empty()) {
        std::fputs("avcconfig: a command is missing\n", stderr);
        avcconfig::printOverview(stderr);
        return kExitUsage;
    }
    const std::string& name = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // A help flag in place of the command drops whatever follows it and shows the overview; only
    // the word help passes its arguments on.
    if (name == "help" || avcconfig::asksForHelp(name))
        return runHelp(name == "help" ? rest : std::vector<std::string>{});

    const avcconfig::Command* command = avcconfig::findCommand(name);
    if (!command) {
        std::fprintf(stderr, "avcconfig: unknown command \"%s\"\n", name.c_str());
        avcconfig::printOverview(stderr);
        return kExitUsage;
    }
    // This scan runs before parsing, so a help flag anywhere after the command wins even when the
    // other arguments would be refused.
    for (const auto& argument : rest)
        if (avcconfig::asksForHelp(argument)) {
            avcconfig::printHelp(stdout, *command);
            return kExitOk;
        }
    avcconfig::CommandLine line;
    if (auto problem = avcconfig::CommandLine::parse(command->options, rest, line))
        return avcconfig::usageError(name, *problem);
    return command->run(line);
}
