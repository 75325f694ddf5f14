/* SPDX-License-Identifier: MIT */
#pragma once
// A file's own text as a message shows it to a user.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::settings {

// Enough of a value to recognise it; the rest of a long one says nothing more.
inline constexpr std::size_t kMostShownBytes = 64;

// Printable UTF-8 characters as they are; every other byte (C0 and C1 controls, DEL, bytes of no
// well-formed character) as \xNN, so that no text of a file reaches a terminal as a command. Texts longer
// than kMostShownBytes are cut before a character and end in "...".
std::string shownText(std::string_view text);

} // namespace qv::settings
