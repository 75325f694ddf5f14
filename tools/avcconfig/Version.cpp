// SPDX-License-Identifier: MIT
#include "Version.h"

#include "ExitStatus.h"
#include "Module.h"
#include "ModuleInfo.h"

#include <cstdio>

namespace avcconfig {

// Prints the program's built-in version before loading the module, so that line appears even when
// the module cannot be loaded or asked, which makes the exit status a failure.
const char* programVersion() {
    return AVCCONFIG_VERSION;
}

int printVersions() {
    std::printf("avcconfig version %s\n", programVersion());
    Module module;
    if (!module.load())
        return kExitFailed;
    const auto version = moduleVersion(module);
    if (!version)
        return kExitFailed;
    std::printf("module version %s\n", version->c_str());
    return kExitOk;
}

} // namespace avcconfig
