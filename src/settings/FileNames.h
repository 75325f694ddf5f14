/* SPDX-License-Identifier: MIT */
#pragma once
// The names the load and save entry points accept: the text from a path's last "." is the extension.

#include <string_view>

namespace qv::settings {

// ".cfg" or ".ini" in lower case.
bool isLoadableName(std::string_view path);
// ".cfg" or ".ini" in any case.
bool isSavableName(std::string_view path);

} // namespace qv::settings
