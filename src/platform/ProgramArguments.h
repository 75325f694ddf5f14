/* SPDX-License-Identifier: MIT */
#pragma once
// A command-line program's arguments and console output, in UTF-8 on every system.

#include <string>
#include <vector>

namespace qv::platform {

// The arguments after the program's name, as UTF-8. On Windows they are taken from the system's UTF-16
// command line, since the narrow ones are in the local code page and lose what it cannot show.
std::vector<std::string> programArguments(int argc, char** argv);

// Makes the console show the UTF-8 the program prints (Windows consoles otherwise take the local code
// page); nothing to do elsewhere.
void useUtf8Console();

} // namespace qv::platform
