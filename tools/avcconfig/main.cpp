// SPDX-License-Identifier: MIT
// avcconfig: loads, saves and edits AVC encoder settings through the configuration module, as a host does.

#include "Commands.h"
#include "Completion.h"
#include "ManPage.h"
#include "Version.h"
#include "platform/ProgramArguments.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    qv::platform::useUtf8Console();
    const std::vector<std::string> arguments = qv::platform::programArguments(argc, argv);
    if (arguments.empty()) {
        std::fputs("avcconfig: a command is missing\n", stderr);
        avcconfig::printOverview(stderr);
        return avcconfig::kExitUsage;
    }
    const std::string& name = arguments[0];
    if (avcconfig::asksForHelp(name)) {
        avcconfig::printOverview(stdout);
        return avcconfig::kExitOk;
    }
    if (name == "--version" || name == "-V")
        return avcconfig::printVersions();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // Not in the overview: the build writes the manual page with this, the completion script asks this.
    if (name == "--man-page") {
        avcconfig::printManPage(stdout);
        return avcconfig::kExitOk;
    }
    if (name == "--complete")
        return avcconfig::printCompletions(stdout, rest);

    const avcconfig::Command* command = avcconfig::findCommand(name);
    if (!command) {
        std::fprintf(stderr, "avcconfig: unknown command \"%s\"\n", name.c_str());
        avcconfig::printOverview(stderr);
        return avcconfig::kExitUsage;
    }
    for (const auto& argument : rest)
        if (avcconfig::asksForHelp(argument)) {
            avcconfig::printHelp(stdout, *command);
            return avcconfig::kExitOk;
        }
    avcconfig::CommandLine line;
    if (auto problem = avcconfig::CommandLine::parse(command->options, rest, line))
        return avcconfig::usageError(name, *problem);
    return command->run(line);
}
