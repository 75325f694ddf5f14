// SPDX-License-Identifier: MIT
#include "settings/ConfigLine.h"

#include "settings/ByteScan.h"

#include <array>
#include <bit>
#include <cstring>

namespace qv::settings {

namespace {

// Character classes of an entry's key part, looked up once per character in a single pass.
// A line split as it stands in a file's text also ends its key part at a line break.
enum : uint8_t { kOrdinary = 0, kBlank = 1, kKeyPartEnd = 2, kLineBreak = 3 };
constexpr std::array<uint8_t, 256> kKeyPartClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (unsigned c = 0; c < classes.size(); ++c)
        if (isConfigBlank(char(c)))
            classes[c] = kBlank;
    classes[uint8_t('#')] = classes[uint8_t('=')] = kKeyPartEnd;
    classes[uint8_t('\r')] = classes[uint8_t('\n')] = kLineBreak;
    return classes;
}();

uint8_t keyPartClass(char c) {
    return kKeyPartClasses[uint8_t(c)];
}

bool isInKeyWord(char c) {
    return keyPartClass(c) == kOrdinary;
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Whether any of the eight bytes may end a key part: a byte up to the space (which the blanks are), "#" or
// "=". Other control bytes are ordinary and only make the caller look closer.
bool mayEndAKey(uint64_t eight) {
    auto anyZeroByte = [](uint64_t x) { return ((x - kEachByte) & ~x & kHighBits) != 0; };
    const bool anyUpToSpace = ((eight - kEachByte * 0x21) & ~eight & kHighBits) != 0;
    return anyUpToSpace || anyZeroByte(eight ^ (kEachByte * '#')) || anyZeroByte(eight ^ (kEachByte * '='));
}

// Where the line that holds p ends: its first CR or LF from p on, or the end of the text.
const char* lineBreakFrom(const char* p, const char* end) {
    return firstWhere(
        p, end, [](uint64_t eight) { return bytesBelow(eight, '\r' + 1); }, isLineBreak);
}

// The first "#" or line break from p on: where an entry's value ends.
const char* valueEndFrom(const char* p, const char* end) {
    return firstWhere(
        p, end, [](uint64_t eight) { return bytesBelow(eight, '\r' + 1) | bytesEqualTo(eight, '#'); },
        [](char c) { return c == '#' || isLineBreak(c); });
}

// The first byte from p on that is not a space.
const char* spacesEndFrom(const char* p, const char* end) {
    constexpr uint64_t kEightSpaces = kEachByte * ' ';
    while (end - p >= 8) {
        if (const uint64_t others = eightBytesAt(p) ^ kEightSpaces) {
            // The byte first in memory is the lowest one on a little-endian machine, the highest otherwise.
            return p + (std::endian::native == std::endian::little ? std::countr_zero(others)
                                                                   : std::countl_zero(others)) /
                           8;
        }
        p += 8;
    }
    while (p < end && *p == ' ')
        ++p;
    return p;
}

// The length of the run of ordinary characters the line starts with, eight bytes at a time where none of
// them may end it.
std::size_t keyWordLength(std::string_view line) {
    std::size_t i = 0;
    while (i + 8 <= line.size() && !mayEndAKey(eightBytesAt(line.data() + i)))
        i += 8;
    while (i < line.size() && keyPartClass(line[i]) == kOrdinary)
        ++i;
    return i;
}

bool holdsOnlySpaces(std::string_view text) {
    constexpr uint64_t kEightSpaces = kEachByte * ' ';
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8)
        if (eightBytesAt(text.data() + i) != kEightSpaces)
            return false;
    for (; i < text.size(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

// The key is the first blank-delimited word of the line; gives the position after it.
std::size_t scanKeyWord(std::string_view line, std::string_view& key) {
    std::size_t i = 0;
    while (i < line.size() && keyPartClass(line[i]) == kBlank)
        ++i;
    const std::size_t begin = i;
    while (i < line.size() && keyPartClass(line[i]) == kOrdinary)
        ++i;
    key = line.substr(begin, i - begin);
    return i;
}

// The position of the first "#" or "=" from i on, which ends the key part; npos when there is none.
std::size_t keyPartEnd(std::string_view line, std::size_t i) {
    // The writer pads keys to 31 columns: the spaces are passed eight at a time, up to the first other byte.
    constexpr uint64_t kEightSpaces = 0x2020202020202020ull;
    for (uint64_t eight = 0; i + 8 <= line.size(); i += 8) {
        std::memcpy(&eight, line.data() + i, 8);
        if (const uint64_t others = eight ^ kEightSpaces) {
            // The byte first in memory is the lowest one on a little-endian machine, the highest otherwise.
            i += std::size_t(std::endian::native == std::endian::little ? std::countr_zero(others)
                                                                        : std::countl_zero(others)) /
                 8;
            break;
        }
    }
    while (i < line.size() && keyPartClass(line[i]) != kKeyPartEnd)
        ++i;
    return i < line.size() ? i : std::string_view::npos;
}

std::string_view trimSpaces(std::string_view text) {
    std::size_t first = 0, end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    if (first == end)
        return {};
    while (text[end - 1] == ' ')
        --end;
    return text.substr(first, end - first);
}

// Most values are a few characters long, and a library search costs more than looking at them in turn.
std::size_t findByte(std::string_view text, char c) {
    constexpr std::size_t kShortText = 16;
    if (text.size() > kShortText)
        return text.find(c);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == c)
            return i;
    return std::string_view::npos;
}

// "[name]", then nothing or " #" and a comment.
bool sectionInNormalForm(std::string_view line) {
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return false;
    const std::string_view rest = line.substr(close + 1);
    return rest.empty() || (rest.size() > 2 && rest[0] == ' ' && rest[1] == '#');
}

// The key, the padding and " = " (or "=" alone), the value without spaces around it, then nothing or " #"
// and a comment. A key starting with "[" is written after one space.
bool entryInNormalForm(std::string_view line, bool aligned) {
    const std::size_t keyBegin = line.size() > 1 && line[0] == ' ' && line[1] == '[' ? 1 : 0;
    const std::size_t keyEnd = keyBegin + keyWordLength(line.substr(keyBegin));
    const std::size_t keySize = keyEnd - keyBegin;
    if (keySize == 0 || (keyBegin == 0 && line[0] == '['))
        return false;
    const std::size_t padding = aligned && keySize < kAlignedKeyWidth ? kAlignedKeyWidth - keySize : 0;
    // " = " aligned, "=" compact; compared a byte at a time, which costs less than a library call.
    const std::size_t separator = keyEnd + padding;
    const std::size_t valueBegin = separator + (aligned ? 3 : 1);
    if (valueBegin > line.size() || line[valueBegin - (aligned ? 2 : 1)] != '=' ||
        (aligned && (line[separator] != ' ' || line[separator + 2] != ' ')) ||
        !holdsOnlySpaces(line.substr(keyEnd, padding)))
        return false;
    const std::string_view rest = line.substr(valueBegin);
    const std::size_t hash = findByte(rest, '#');
    if (hash == std::string_view::npos)
        return rest.empty() || (rest.front() != ' ' && rest.back() != ' ');
    // The value, one space, "#" and a comment that is not empty.
    if (hash == 0 || rest[hash - 1] != ' ' || hash + 1 == rest.size())
        return false;
    const std::string_view value = rest.substr(0, hash - 1);
    return value.empty() || (value.front() != ' ' && value.back() != ' ');
}

void splitSection(std::string_view line, ConfigLine& parsed) {
    const std::size_t close = line.find(']');
    parsed.name = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    if (close != std::string_view::npos) {
        const std::size_t hash = line.find('#', close);
        if (hash != std::string_view::npos)
            parsed.comment = line.substr(hash + 1);
    }
}

// The value and comment of an entry whose key ends at keyEnd.
void splitEntry(std::string_view line, std::size_t keyEnd, ConfigLine& parsed) {
    const std::size_t partEnd = keyPartEnd(line, keyEnd);
    // A comment is kept even after an empty value or without "=", so that no save drops it.
    if (partEnd == std::string_view::npos)
        return;
    const std::string_view afterKey = line.substr(partEnd + 1);
    if (line[partEnd] == '=') {
        const std::size_t hash = findByte(afterKey, '#');
        parsed.value = trimSpaces(afterKey.substr(0, hash));
        if (hash != std::string_view::npos)
            parsed.comment = afterKey.substr(hash + 1);
    } else {
        parsed.comment = afterKey;
    }
}

// The value and comment of an entry whose key ends at keyEnd, in a text that ends at end; gives where the
// line ends.
const char* splitEntryFrom(const char* keyEnd, const char* end, ConfigLine& parsed) {
    // The writer pads keys with spaces, passed eight at a time.
    const char* partEnd = spacesEndFrom(keyEnd, end);
    // The writer's own form, "=" and a value up to the line break that holds no blank or "#", needs no
    // trimming: a value is mostly a few digits or a list of them.
    if (partEnd < end && *partEnd == '=') {
        const char* const value = spacesEndFrom(partEnd + 1, end);
        const char* const stop = firstWhere(
            value, end, [](uint64_t eight) { return bytesBelow(eight, '#' + 1); },
            [](char c) { return uint8_t(c) <= '#'; });
        if (stop == end || isLineBreak(*stop)) {
            parsed.value = std::string_view(value, std::size_t(stop - value));
            return stop;
        }
    }
    while (partEnd < end && keyPartClass(*partEnd) < kKeyPartEnd)
        ++partEnd;
    if (partEnd == end || isLineBreak(*partEnd))
        return partEnd;
    const char* commentStart = partEnd + 1;
    if (*partEnd == '=') {
        const char* const valueEnd = valueEndFrom(commentStart, end);
        parsed.value = trimSpaces(std::string_view(commentStart, std::size_t(valueEnd - commentStart)));
        if (valueEnd == end || *valueEnd != '#')
            return valueEnd;
        commentStart = valueEnd + 1;
    }
    const char* const lineEnd = lineBreakFrom(commentStart, end);
    parsed.comment = std::string_view(commentStart, std::size_t(lineEnd - commentStart));
    return lineEnd;
}

} // namespace

// A lone "[" is kept as an other line, since written back as an entry it would read as a section header.
ConfigLineKind classifyConfigLine(std::string_view line) {
    if (line[0] == '[' && line.size() > 1 && line[1] != ']')
        return kSectionLine;
    if (line[0] != '#' && line[0] != '=' && line != "[")
        return kEntryLine;
    return kOtherLine;
}

ConfigLine parseConfigLine(std::string_view line) {
    ConfigLine parsed;
    parsed.kind = classifyConfigLine(line);
    switch (parsed.kind) {
    case kSectionLine:
        splitSection(line, parsed);
        break;
    case kEntryLine:
        splitEntry(line, scanKeyWord(line, parsed.name), parsed);
        break;
    case kOtherLine:
        parsed.name = line;
        break;
    }
    return parsed;
}

bool isInNormalForm(std::string_view line, ConfigLineKind kind, bool aligned) {
    switch (kind) {
    case kSectionLine:
        return sectionInNormalForm(line);
    case kEntryLine:
        return entryInNormalForm(line, aligned);
    case kOtherLine:
        break;
    }
    return true; // an other line is its own text
}

LineInText splitLineAtInGeneral(std::string_view text, std::size_t at, std::string_view likelyKey) {
    const char* const line = text.data() + at;
    const char* const end = text.data() + text.size();
    LineInText split;
    ConfigLine& parsed = split.line;
    const char* keyEnd = nullptr;
    if (const std::size_t size = likelyKey.size();
        size > 0 && likelyKey[0] != '[' && size <= std::size_t(end - line) &&
        sameBytes(line, likelyKey.data(), size) && (line + size == end || !isInKeyWord(line[size]))) {
        split.hasLikelyKey = true;
        parsed.kind = kEntryLine;
        parsed.name = std::string_view(line, size);
        keyEnd = line + size;
    } else {
        const char* const lineEnd = lineBreakFrom(line, end);
        const std::string_view whole(line, std::size_t(lineEnd - line));
        parsed.kind = classifyConfigLine(whole);
        if (parsed.kind != kEntryLine) {
            parsed = parseConfigLine(whole);
            split.end = std::size_t(lineEnd - text.data());
            return split;
        }
        keyEnd = line + scanKeyWord(whole, parsed.name);
    }
    split.end = std::size_t(splitEntryFrom(keyEnd, end, parsed) - text.data());
    return split;
}

} // namespace qv::settings
