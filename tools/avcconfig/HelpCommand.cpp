// SPDX-License-Identifier: MIT
// help: the overview, or one command's usage, options and exit statuses.

#include "Commands.h"

namespace avcconfig {

int runHelp(const CommandLine& line) {
    if (auto problem = line.expectPlain({}, true))
        return usageError("help", *problem);
    if (line.plain().empty()) {
        printOverview(stdout);
        return kExitOk;
    }
    if (line.plain().size() > 1)
        return usageError("help", "takes one command name");
    const Command* command = findCommand(line.plain()[0]);
    if (!command) {
        std::fprintf(stderr, "avcconfig help: no command \"%s\"\n", line.plain()[0].c_str());
        printOverview(stderr);
        return kExitUsage;
    }
    printHelp(stdout, *command);
    return kExitOk;
}

} // namespace avcconfig
