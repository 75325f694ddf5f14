/* SPDX-License-Identifier: MIT */
#pragma once
// Blanks and tabs around a value typed by a user.

#include <string_view>

namespace qv::settings {

// `text` without the blanks and tabs at its start and end.
inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace qv::settings
