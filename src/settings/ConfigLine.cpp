// SPDX-License-Identifier: MIT
#include "settings/ConfigLine.h"

#include <array>
#include <bit>
#include <cstring>

namespace qv::settings {

namespace {

// Character classes of an entry's key part, looked up once per character in a single pass.
enum : uint8_t { kOrdinary = 0, kBlank = 1, kKeyPartEnd = 2 };
constexpr std::array<uint8_t, 256> kKeyPartClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (unsigned c = 0; c < classes.size(); ++c)
        if (isConfigBlank(char(c)))
            classes[c] = kBlank;
    classes[uint8_t('#')] = classes[uint8_t('=')] = kKeyPartEnd;
    return classes;
}();

uint8_t keyPartClass(char c) {
    return kKeyPartClasses[uint8_t(c)];
}

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t eightBytesAt(const char* bytes) {
    uint64_t eight = 0;
    std::memcpy(&eight, bytes, 8);
    return eight;
}

// Whether any of the eight bytes may end a key part: a byte up to the space (which the blanks are), "#" or
// "=". Other control bytes are ordinary and only make the caller look closer.
bool mayEndAKey(uint64_t eight) {
    auto anyZeroByte = [](uint64_t x) { return ((x - kEachByte) & ~x & kHighBits) != 0; };
    const bool anyUpToSpace = ((eight - kEachByte * 0x21) & ~eight & kHighBits) != 0;
    return anyUpToSpace || anyZeroByte(eight ^ (kEachByte * '#')) || anyZeroByte(eight ^ (kEachByte * '='));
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

// Whether the size bytes at a and b are the same; keys are short, and a library call would cost more.
bool sameBytes(const char* a, const char* b, std::size_t size) {
    uint64_t x = 0, y = 0;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return false;
    }
    // The last eight bytes, which may overlap the ones compared before.
    std::memcpy(&x, a + size - 8, 8);
    std::memcpy(&y, b + size - 8, 8);
    return x == y;
}

// Where the line's key ends when it is exactly key, a possible key: the line starts with it after blanks, and
// no ordinary character follows. npos when the line's key is another.
std::size_t endOfKey(std::string_view line, std::string_view key) {
    std::size_t begin = 0;
    while (begin < line.size() && keyPartClass(line[begin]) == kBlank)
        ++begin;
    const std::size_t end = begin + key.size();
    if (key.empty() || end > line.size() || !sameBytes(line.data() + begin, key.data(), key.size()) ||
        (end < line.size() && keyPartClass(line[end]) == kOrdinary))
        return std::string_view::npos;
    return end;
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

std::optional<ConfigLine> parseEntryWithKey(std::string_view line, std::string_view key) {
    if (classifyConfigLine(line) != kEntryLine)
        return std::nullopt;
    const std::size_t keyEnd = endOfKey(line, key);
    if (keyEnd == std::string_view::npos)
        return std::nullopt;
    ConfigLine parsed{kEntryLine, line.substr(keyEnd - key.size(), key.size()), {}, {}};
    splitEntry(line, keyEnd, parsed);
    return parsed;
}

} // namespace qv::settings
