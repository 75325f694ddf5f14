/* SPDX-License-Identifier: MIT */
#pragma once
// What the module's load reads of a config file where the file may not say what its writer meant,
// printed for the user; the load itself stays silent.

#include "settings/ConfigLint.h"

#include <cstddef>
#include <string>

namespace avcconfig {

// One finding as a line of its own: "warning: FILE:LINE: ..." ("warning: FILE: ..." for the file as a whole).
std::string warningLine(const std::string& path, const qv::settings::LintFinding& finding);

// Every finding on FILE, one line each.
std::string fileWarningsText(const std::string& path);

// Prints the lint's findings on FILE to stderr, one "warning: FILE:LINE: ..." line each ("warning: FILE:
// ..." for the file as a whole); gives how many there were.
std::size_t printFileWarnings(const std::string& path);

} // namespace avcconfig
