/* SPDX-License-Identifier: MIT */
#pragma once
// One line of a config file and the rules that classify and split it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::settings {

enum ConfigLineKind : int32_t { kSectionLine = 0, kEntryLine = 1, kOtherLine = -1 };

// The texts are views into the line (or into the store that holds a changed line).
struct ConfigLine {
    ConfigLineKind kind = kOtherLine;
    std::string_view name;    // section name, key, or the whole text of an other line
    std::string_view value;   // value text of an entry
    std::string_view comment; // comment of a section or entry, without its number sign
};

// The blanks that part a key from what follows it, and that a line may hold around its parts.
constexpr bool isConfigBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The first rule that matches: a section header, an entry, or an other line. The line is not empty and
// holds no line break; NUL bytes and any other bytes are ordinary characters.
ConfigLineKind classifyConfigLine(std::string_view line);
ConfigLine parseConfigLine(std::string_view line);
// The line's parts as parseConfigLine gives them when the line is an entry whose key is exactly key, which
// must be a possible key (not empty, without blanks, "#" or "="); nothing otherwise. Faster for not
// looking for the key's end.
std::optional<ConfigLine> parseEntryWithKey(std::string_view line, std::string_view key);

} // namespace qv::settings
