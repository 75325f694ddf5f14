/* SPDX-License-Identifier: MIT */
#pragma once
// Windows only: the UTF-8 of the rest of the code against the UTF-16 of the system's wide functions, and
// paths in the form those functions take at any length.

#include <optional>
#include <string>
#include <string_view>

namespace qv::platform::windows {

// None for text that is not valid UTF-8 (or UTF-16), so a broken name never reaches the system.
std::optional<std::wstring> utf16FromUtf8(std::string_view utf8);
std::optional<std::string> utf8FromUtf16(std::wstring_view utf16);

// The absolute form of a UTF-8 path for the wide file functions: slashes turned to backslashes, "." and
// ".." resolved, and the extended-length prefix added where the path reaches the classic 260-character
// limit, so that long names work whatever the system's long-path setting. None for invalid UTF-8.
std::optional<std::wstring> systemPath(std::string_view utf8);

// The same for a path that is already UTF-16 and absolute.
std::wstring withLengthPrefix(std::wstring absolutePath);

} // namespace qv::platform::windows
