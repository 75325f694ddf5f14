// lint: only the warnings show, check and set print before their output, for any number of files.

#include "Commands.h"
#include "FileChecks.h"
#include "FileWarnings.h"

#include "settings/FileNames.h"

#include <cstdio>

namespace avcconfig {

int runLint(const CommandLine& line) {
    if (auto problem = line.expectPlain({"FILE"}, true))
        return usageError("lint", *problem);
    int status = kExitOk;
    for (const std::string& path : line.plain()) {
        if (!passes(path, problemReadingFile(path))) {
            status = kExitFailed;
            continue;
        }
        // The module loads no other name, so nothing in such a file is read at all.
        if (!qv::settings::isLoadableName(path)) {
            std::fprintf(stderr, "avcconfig: %s: not a config file (the name must end in .cfg or .ini)\n",
                         path.c_str());
            status = kExitFailed;
            continue;
        }
        if (printFileWarnings(path) > 0)
            status = kExitFailed;
    }
    return status;
}

} // namespace avcconfig
