// SPDX-License-Identifier: MIT
#include "ValueText.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace qv::bench {

namespace {

using settings::SettingsKey;

// Converts settings between their raw bytes in an AVCEncoderSettings record and text. A key's type
// picks the element form: "dbl" is a double, "byte" one unsigned byte, and anything else a 32-bit
// integer. formatValueText and storeValueText find an element through fieldAt and pass it to
// appendElement or storeElement, so both directions share one rule for place and size.
void appendElement(std::string& text, const SettingsKey& key, const unsigned char* element) {
    std::array<char, 64> buffer;
    int length = 0;
    if (key.type == "dbl") {
        double value;
        std::memcpy(&value, element, sizeof value);
        length = std::snprintf(buffer.data(), buffer.size(), "%.10f", value);
    } else if (key.type == "byte") {
        length = std::snprintf(buffer.data(), buffer.size(), "%u", unsigned(*element));
    } else {
        int32_t value;
        std::memcpy(&value, element, sizeof value);
        length = std::snprintf(buffer.data(), buffer.size(), "%i", value);
    }
    text.append(buffer.data(), std::size_t(length));
}

// Parses one element at `text` and returns where parsing stopped.
const char* storeElement(const SettingsKey& key, unsigned char* element, const char* text) {
    char* end = nullptr;
    if (key.type == "dbl") {
        const double value = std::strtod(text, &end);
        std::memcpy(element, &value, sizeof value);
        return end;
    }
    while (*text == ' ')
        ++text;
    // The base is chosen here, not by strtol, so "010" reads as 10 and not as octal, while "0x1F"
    // is parsed from "1F" as 31.
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const long value = std::strtol(hex ? text + 2 : text, &end, hex ? 16 : 10);
    // Narrowing keeps the low bits: 300 in a byte field is stored as 44.
    if (key.type == "byte") {
        *element = uint8_t(value);
    } else {
        const auto narrowed = int32_t(value);
        std::memcpy(element, &narrowed, sizeof narrowed);
    }
    return end;
}

} // namespace

std::size_t elementBytes(const SettingsKey& key) {
    if (key.type == "dbl")
        return sizeof(double);
    if (key.type == "byte")
        return sizeof(uint8_t);
    return sizeof(int32_t);
}

// The index is not checked against key.count. For a double array, index 2 lies 16 bytes after
// key.offset.
unsigned char* fieldAt(AVCEncoderSettings& settings, const SettingsKey& key, int index) {
    return reinterpret_cast<unsigned char*>(&settings) + key.offset + std::size_t(index) * elementBytes(key);
}

const unsigned char* fieldAt(const AVCEncoderSettings& settings, const SettingsKey& key, int index) {
    return reinterpret_cast<const unsigned char*>(&settings) + key.offset +
           std::size_t(index) * elementBytes(key);
}

std::string formatValueText(const AVCEncoderSettings& settings, const SettingsKey& key) {
    if (key.count == 1) {
        std::string text;
        appendElement(text, key, fieldAt(settings, key, 0));
        return text;
    }
    std::string text = "{";
    for (int index = 0; index < key.count; ++index) {
        if (index > 0)
            text += ',';
        appendElement(text, key, fieldAt(settings, key, index));
    }
    return text + '}';
}

void storeValueText(AVCEncoderSettings& settings, const SettingsKey& key, const char* text) {
    if (key.count == 1) {
        storeElement(key, fieldAt(settings, key, 0), text);
        return;
    }
    if (*text != '{')
        return;
    ++text;
    // The index advances only when an element is stored, not at separators. Elements past the end
    // of the list keep their values: "{1,2}" on four elements changes the first two.
    for (int index = 0; index < key.count && *text != '\0' && *text != '}';) {
        if (*text == ',' || *text == ' ') {
            ++text;
            continue;
        }
        const char* end = storeElement(key, fieldAt(settings, key, index++), text);
        // No progress means no number was found. Stopping here avoids trying the same character
        // for the remaining elements; the current one has already been set to 0.
        if (end == text)
            break;
        text = end;
    }
}

const SettingsKey* findSettingsKey(std::string_view key) {
    // Built once, on the first call. The map points at the rows, so settingsKeys() must hand out
    // storage that outlives it. For a duplicate key the first row wins.
    static const auto rows = [] {
        std::unordered_map<std::string_view, const SettingsKey*> byKey;
        for (const SettingsKey& row : settings::settingsKeys())
            byKey.emplace(row.key, &row);
        return byKey;
    }();
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
}

} // namespace qv::bench
