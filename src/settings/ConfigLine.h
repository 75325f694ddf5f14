/* SPDX-License-Identifier: MIT */
#pragma once
// One line of a config file and the rules that classify and split it.

#include <cstddef>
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

// The column an aligned entry's "=" follows: keys are padded with spaces to this width.
inline constexpr std::size_t kAlignedKeyWidth = 31;

// The first rule that matches: a section header, an entry, or an other line. The line is not empty and
// holds no line break; NUL bytes and any other bytes are ordinary characters.
ConfigLineKind classifyConfigLine(std::string_view line);
ConfigLine parseConfigLine(std::string_view line);
// The line's parts as parseConfigLine gives them when the line is an entry whose key is exactly key, which
// must be a possible key (not empty, without blanks, "#" or "="); nothing otherwise. Faster for not
// looking for the key's end.
std::optional<ConfigLine> parseEntryWithKey(std::string_view line, std::string_view key);
// Gives sink(std::string_view) the parts of the line's text as the writer writes it, without its line
// break: a section as "[name]", an entry aligned ("=" after kAlignedKeyWidth columns) or compact, each with
// " #" and its comment when it has one; an other line as its text.
template <typename Sink>
void writeNormalForm(const ConfigLine& line, bool aligned, Sink&& sink) {
    static constexpr std::string_view kPadding = "                               ";
    static_assert(kPadding.size() == kAlignedKeyWidth);
    switch (line.kind) {
    case kSectionLine:
        sink("[");
        sink(line.name);
        sink("]");
        break;
    case kEntryLine:
        // A key read after leading blanks may begin with "[": written at the start of a line it would read
        // back as a section header, so it keeps one leading blank.
        if (line.name.starts_with('['))
            sink(" ");
        sink(line.name);
        if (aligned) {
            if (line.name.size() < kAlignedKeyWidth)
                sink(kPadding.substr(line.name.size()));
            sink(" = ");
        } else {
            sink("=");
        }
        sink(line.value);
        break;
    case kOtherLine:
        sink(line.name);
        return;
    }
    if (!line.comment.empty()) {
        sink(" #");
        sink(line.comment);
    }
}

// Whether the line (of the kind classifyConfigLine gives) is exactly the text the writer makes of it, in the
// aligned or the compact entry form: the writer can then copy its bytes instead of splitting and joining
// them (writeNormalForm of its parts gives the same bytes). False only costs the split.
bool isInNormalForm(std::string_view line, ConfigLineKind kind, bool aligned);

} // namespace qv::settings
