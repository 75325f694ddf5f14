// SPDX-License-Identifier: MIT
// A library that reports the folder the OS layer finds for it, for the module-folder test.
#include "platform/BinaryFolders.h"

#include <string>

extern "C" __attribute__((visibility("default"))) const char* probeModuleFolder() {
    static const std::string folder = qv::platform::moduleFolder();
    return folder.c_str();
}
