/* SPDX-License-Identifier: MIT */
#pragma once
// One line of a config file and the rules that classify and split it.

#include "settings/ByteScan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
// A line split where it stands in a file's text, without finding its end first.
struct LineInText {
    ConfigLine line;
    std::size_t end = 0;       // where the line ends: at its first CR or LF, or at the end of the text
    bool hasLikelyKey = false; // an entry whose key is the likely key, found so; else the key may be any
};
// The line that starts at `at` (before the end of the text, on no line break), split as parseConfigLine
// splits it. likelyKey is empty or a possible key (without blanks, "#" or "="): a line that holds it as its
// key, as the next line of a file a save wrote mostly does, is split without looking for the key's end.
LineInText splitLineAt(std::string_view text, std::size_t at, std::string_view likelyKey);
LineInText splitLineAtInGeneral(std::string_view text, std::size_t at, std::string_view likelyKey);

// The column an aligned entry's "=" follows: keys are padded with spaces to this width.
inline constexpr std::size_t kAlignedKeyWidth = 31;

// A possible key with the start of its line as the writer writes it aligned (the key padded to
// kAlignedKeyWidth, then " = "), made once so that a line is matched with one compare of a known size.
class AlignedKey {
public:
    explicit AlignedKey(std::string_view key) : keySize_(key.size()), line_(key) {
        line_.append(keySize_ < kAlignedKeyWidth ? kAlignedKeyWidth - keySize_ : 0, ' ').append(" = ");
        prefixSize_ = key.empty() || key[0] == '[' ? 0 : line_.size();
    }
    std::string_view key() const { return {line_.data(), keySize_}; }
    // Empty for a key no line can start with (empty, or taken for a section header).
    std::string_view prefix() const { return {line_.data(), prefixSize_}; }

private:
    std::size_t keySize_;
    std::size_t prefixSize_ = 0;
    std::string line_;
};

// The key text of a likely key, whichever way it is given.
inline std::string_view keyOf(std::string_view key) {
    return key;
}
inline std::string_view keyOf(const AlignedKey& key) {
    return key.key();
}

// The line at `at` whose key of keySize bytes and aligned "=" were matched, its value starting at
// valueAt: split in place where a value of no blank or "#" runs up to its line break, else by the general
// rules.
inline LineInText splitAlignedEntry(std::string_view text, std::size_t at, std::size_t keySize,
                                    std::size_t valueAt, std::string_view likelyKey) {
    const char* const line = text.data() + at;
    const char* const end = text.data() + text.size();
    const char* const value = line + valueAt;
    const char* const stop = firstWhere(
        value, end, [](uint64_t eight) { return bytesBelow(eight, '#' + 1); },
        [](char c) { return uint8_t(c) <= '#'; });
    if (stop != end && *stop != '\n' && *stop != '\r')
        return splitLineAtInGeneral(text, at, likelyKey);
    return {
        {kEntryLine, std::string_view(line, keySize), std::string_view(value, std::size_t(stop - value)), {}},
        std::size_t(stop - text.data()),
        true};
}

inline LineInText splitLineAt(std::string_view text, std::size_t at, std::string_view likelyKey) {
    // The line as the writer writes the likely key, aligned, with a value of no blank or "#" up to its line
    // break, is split in place; any other takes the general rules.
    static constexpr std::array<char, kAlignedKeyWidth + 3> kPaddingThenEquals = [] {
        std::array<char, kAlignedKeyWidth + 3> padded{};
        padded.fill(' ');
        padded[kAlignedKeyWidth + 1] = '=';
        return padded;
    }();
    const char* const line = text.data() + at;
    const char* const end = text.data() + text.size();
    const std::size_t size = likelyKey.size();
    const std::size_t padding = size < kAlignedKeyWidth ? kAlignedKeyWidth - size : 0;
    const std::size_t valueAt = size + padding + 3;
    if (size == 0 || likelyKey[0] == '[' || std::size_t(end - line) <= valueAt ||
        !sameBytes(line, likelyKey.data(), size) ||
        !sameBytes(line + size, kPaddingThenEquals.data() + kAlignedKeyWidth - padding, padding + 3) ||
        line[valueAt] == ' ')
        return splitLineAtInGeneral(text, at, likelyKey);
    return splitAlignedEntry(text, at, size, valueAt, likelyKey);
}

// The same split, the likely key's aligned line matched through its prefix.
inline LineInText splitLineAt(std::string_view text, std::size_t at, const AlignedKey& likelyKey) {
    static constexpr std::size_t kPaddedSize = kAlignedKeyWidth + 3;
    const char* const line = text.data() + at;
    const std::string_view prefix = likelyKey.prefix();
    const std::size_t valueAt = prefix.size();
    if (valueAt == 0 || text.size() - at <= valueAt)
        return splitLineAtInGeneral(text, at, likelyKey.key());
    // Most keys are padded: their compare has a size the compiler knows.
    const bool samePrefix = valueAt == kPaddedSize ? sameBytesOf<kPaddedSize>(line, prefix.data())
                                                   : sameBytes(line, prefix.data(), valueAt);
    if (!samePrefix || line[valueAt] == ' ')
        return splitLineAtInGeneral(text, at, likelyKey.key());
    return splitAlignedEntry(text, at, likelyKey.key().size(), valueAt, likelyKey.key());
}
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
