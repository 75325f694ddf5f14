#include "settings/ConfigLine.h"

#include <array>
#include <cstring>

namespace qv::settings {

namespace {

// Character classes of an entry's key part, looked up once per character in a single pass.
enum : uint8_t { kOrdinary = 0, kBlank = 1, kKeyPartEnd = 2 };
constexpr std::array<uint8_t, 256> kKeyPartClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (const char blank : {' ', '\t', '\v', '\f'})
        classes[uint8_t(blank)] = kBlank;
    classes[uint8_t('#')] = classes[uint8_t('=')] = kKeyPartEnd;
    return classes;
}();

uint8_t keyPartClass(char c) {
    return kKeyPartClasses[uint8_t(c)];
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

// The key, and the position of the first "#" or "=" that ends the key part.
std::size_t splitKey(std::string_view line, std::string_view& key) {
    std::size_t i = scanKeyWord(line, key);
    // The writer pads keys to 31 columns: skip runs of eight spaces at once.
    constexpr uint64_t kEightSpaces = 0x2020202020202020ull;
    for (uint64_t eight = 0; i + 8 <= line.size(); i += 8) {
        std::memcpy(&eight, line.data() + i, 8);
        if (eight != kEightSpaces)
            break;
    }
    while (i < line.size() && keyPartClass(line[i]) != kKeyPartEnd)
        ++i;
    return i < line.size() ? i : std::string_view::npos;
}

std::string_view trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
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
    case kSectionLine: {
        const std::size_t close = line.find(']');
        parsed.name = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        if (close != std::string_view::npos) {
            const std::size_t hash = line.find('#', close);
            if (hash != std::string_view::npos)
                parsed.comment = line.substr(hash + 1);
        }
        break;
    }
    case kEntryLine: {
        const std::size_t keyEnd = splitKey(line, parsed.name);
        // A comment is kept even after an empty value or without "=", so that no save drops it.
        if (keyEnd == std::string_view::npos)
            break;
        const std::string_view afterKey = line.substr(keyEnd + 1);
        if (line[keyEnd] == '=') {
            const std::size_t hash = afterKey.find('#');
            parsed.value = trimSpaces(afterKey.substr(0, hash));
            if (hash != std::string_view::npos)
                parsed.comment = afterKey.substr(hash + 1);
        } else {
            parsed.comment = afterKey;
        }
        break;
    }
    case kOtherLine:
        parsed.name = line;
        break;
    }
    return parsed;
}

} // namespace qv::settings
