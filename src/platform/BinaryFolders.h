/* SPDX-License-Identifier: MIT */
#pragma once
// Where the running code lives: the folder of the binary this code is linked into (the module, or a
// program that links it statically).

#include <string>

namespace qv::platform {

// The folder of the shared library or program holding this code, as UTF-8 without a trailing separator;
// empty when the system cannot tell.
std::string moduleFolder();

} // namespace qv::platform
