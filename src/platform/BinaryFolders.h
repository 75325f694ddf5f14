#pragma once
// Where the running code lives: the folder of the binary this code is linked into (the module, or a
// program that links it statically) and the folder of the program the process was started from.

#include <string>

namespace qv::platform {

// The folder of the shared library or program holding this code, as UTF-8 without a trailing separator;
// empty when the system cannot tell.
std::string moduleFolder();

// The folder of the process's program file, as UTF-8 without a trailing separator; empty when the system
// cannot tell.
std::string programFolder();

} // namespace qv::platform
