// SPDX-License-Identifier: MIT
#include "platform/ProgramArguments.h"

namespace qv::platform {

// Drops the program's name at argv[0] and passes on the rest unchanged; without further arguments
// the list is empty.
std::vector<std::string> programArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void useUtf8Console() {}

} // namespace qv::platform
