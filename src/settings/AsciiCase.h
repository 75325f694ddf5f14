/* SPDX-License-Identifier: MIT */
#pragma once
// Names compared without regard to case: ASCII letters only, so that names compare the same whatever the
// locale, and every other byte as it is.

#include <algorithm>
#include <string_view>

namespace qv::settings {

constexpr char foldAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldAsciiCase(x) == foldAsciiCase(y);
           });
}

} // namespace qv::settings
