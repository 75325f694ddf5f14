// SPDX-License-Identifier: MIT
#include "RecordValues.h"

#include "ValueWords.h"

#include "settings/Blanks.h"
#include "settings/FieldMeanings.h"
#include "settings/NumberText.h"
#include "settings/RateSuffix.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace avcconfig {

using qv::settings::SettingsKey;
using qv::settings::trimmed;

namespace {

// Converts between text and the fields of a settings record, with no code for single keys: a key's
// row gives the byte offset, element type and element count, and all access goes through these.
// Reading turns each element into a double and then into text, either in the shortest form or as a
// save writes it. Writing first reduces words and rate suffixes to plain numbers, splits lists at
// commas and stores the pieces in a copy, which replaces the record only when all of them fit.
unsigned char* fieldOf(AVCEncoderSettings& settings, const SettingsKey& key) {
    return reinterpret_cast<unsigned char*>(&settings) + key.offset;
}
const unsigned char* fieldOf(const AVCEncoderSettings& settings, const SettingsKey& key) {
    return reinterpret_cast<const unsigned char*>(&settings) + key.offset;
}

// Reads by memcpy because the field is only a byte address here. A type other than "dbl" and
// "byte" is taken as a 32-bit integer; these and bytes fit a double exactly, so one return type
// serves all three.
double elementNumber(const unsigned char* field, std::string_view type, int index) {
    if (type == "dbl") {
        double value = 0;
        std::memcpy(&value, field + index * sizeof value, sizeof value);
        return value;
    }
    if (type == "byte")
        return field[index];
    int32_t value = 0;
    std::memcpy(&value, field + index * sizeof value, sizeof value);
    return value;
}

enum class Notation { Shortest, AsSaved };

std::string formatElement(const unsigned char* field, std::string_view type, int index, Notation notation) {
    const double value = elementNumber(field, type, index);
    // Whole numbers look the same in both notations; the cast keeps decimals out of the text.
    if (type != "dbl")
        return std::to_string(int64_t(value));
    if (notation == Notation::AsSaved) {
        std::string text;
        qv::settings::appendFixed(text, value, 10);
        return text;
    }
    // to_chars without a precision gives the shortest text that reads back as the same double, so
    // 25.0 becomes "25". It writes no terminating zero, hence the string is built up to
    // result.ptr.
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

bool parseWhole(std::string_view text, uint64_t& value, int base) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value, base);
    // from_chars succeeds on a leading number alone, so the end is compared too: "12abc" would
    // otherwise pass as 12.
    return result.ec == std::errc() && result.ptr == end;
}

bool parseWhole(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Peels off the sign, then a 0x prefix, and parses the rest as an unsigned magnitude: "-0x10"
// gives base 16, magnitude 16 and the value -16. Since an unsigned parse takes no sign, "--5"
// fails. The value may be set even when the range check fails, so use it only after true.
bool parseInteger(std::string_view text, int64_t minimum, int64_t maximum, int64_t& value) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" has no digits, so it stays decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    uint64_t magnitude = 0;
    // The limit keeps both the cast to int64_t and the negation below from overflowing.
    if (text.empty() || !parseWhole(text, magnitude, base) || magnitude > uint64_t(INT64_MAX))
        return false;
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return value >= minimum && value <= maximum;
}

// Checks the text fully before it writes, so a refused element leaves its bytes as they were. The
// index is not checked here; the caller must keep it below the key's count.
bool storeElement(unsigned char* field, std::string_view type, int index, std::string_view text) {
    if (type == "dbl") {
        double value = 0;
        text = trimmed(text);
        // from_chars accepts a minus sign but no plus.
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        // A config file cannot hold an infinite or undefined rate, and the encoder could do nothing with it.
        if (text.empty() || !parseWhole(text, value) || !std::isfinite(value))
            return false;
        std::memcpy(field + index * sizeof value, &value, sizeof value);
        return true;
    }
    int64_t value = 0;
    if (type == "byte") {
        if (!parseInteger(text, 0, 255, value))
            return false;
        field[index] = static_cast<unsigned char>(value);
        return true;
    }
    if (!parseInteger(text, INT32_MIN, INT32_MAX, value))
        return false;
    // The range check above makes this narrowing lossless.
    const auto narrow = static_cast<int32_t>(value);
    std::memcpy(field + index * sizeof narrow, &narrow, sizeof narrow);
    return true;
}

std::string formatField(const AVCEncoderSettings& settings, const SettingsKey& key, Notation notation) {
    const unsigned char* field = fieldOf(settings, key);
    if (key.count == 1)
        return formatElement(field, key.type, 0, notation);
    std::string text = "{";
    for (int i = 0; i < key.count; ++i) {
        if (i > 0)
            text += ',';
        text += formatElement(field, key.type, i, notation);
    }
    return text + "}";
}

// A rate with a k or M suffix as its whole number of bits per second ("8M" gives "8000000"); other texts
// as they are. A rate that is no whole number of bits stays as written, so that the check refuses it.
std::string withoutRateSuffix(std::string_view text) {
    if (const auto bits = qv::settings::suffixedRateValue(text))
        return std::to_string(*bits);
    return std::string(trimmed(text));
}

// The wording must follow the types and ranges that storeElement accepts, including its fallback
// to 32-bit integers.
std::string expectedText(const SettingsKey& key) {
    std::string what = key.type == "dbl"    ? "a decimal number"
                       : key.type == "byte" ? "a whole number from 0 to 255"
                                            : "a 32-bit whole number";
    if (key.count > 1)
        what = "a list of up to " + std::to_string(key.count) + " elements, each " + what;
    return what;
}

} // namespace

const SettingsKey* findKey(std::string_view key) {
    // Keys must match exactly, case included, unlike preset names.
    for (const auto& row : qv::settings::settingsKeys())
        if (row.key == key)
            return &row;
    return nullptr;
}

std::string formatValue(const AVCEncoderSettings& settings, const SettingsKey& key) {
    return formatField(settings, key, Notation::Shortest);
}

std::string formatValueAsSaved(const AVCEncoderSettings& settings, const SettingsKey& key) {
    return formatField(settings, key, Notation::AsSaved);
}

std::vector<double> fieldElements(const AVCEncoderSettings& settings, const SettingsKey& key) {
    std::vector<double> elements;
    for (int i = 0; i < key.count; ++i)
        elements.push_back(elementNumber(fieldOf(settings, key), key.type, i));
    return elements;
}

std::optional<std::string> shownMeaning(const AVCEncoderSettings& settings, const SettingsKey& key) {
    return qv::settings::fieldMeaning(settings, key.key);
}

std::optional<std::string> parseValue(AVCEncoderSettings& settings, const SettingsKey& key,
                                      std::string_view text) {
    // Empty means that there is no replacement and the text itself is parsed. The string has to
    // live as long as the pieces below, which are views into it or into the text.
    std::string plainNumber = qv::settings::isBitRateKey(key.key) ? withoutRateSuffix(text) : "";
    // A known word wins over the result of the rate suffix.
    if (const auto number = numberOfWord(key, text))
        plainNumber = *number;
    std::string_view body = plainNumber.empty() ? trimmed(text) : std::string_view(plainNumber);
    // Braces come off only for arrays; around a single value they stay and make the number parse
    // fail.
    if (key.count > 1 && body.size() >= 2 && body.front() == '{' && body.back() == '}')
        body = body.substr(1, body.size() - 2);

    std::vector<std::string_view> pieces;
    if (key.count == 1) {
        pieces.push_back(body);
    } else {
        // Each round takes the text up to the next comma: "1,2" gives "1" from 0 and "2" from 2.
        // At least one piece always comes out, and an empty one, as after the comma in "1,", is
        // refused by storeElement.
        for (size_t start = 0;;) {
            const size_t comma = body.find(',', start);
            pieces.push_back(body.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }
    // Built before parsing because both refusals below return the same text, which quotes the
    // input as it was typed.
    std::string problem = "\"";
    problem.append(text).append("\" is not a value for ").append(key.key).append(": expected ");
    problem += expectedText(key);
    if (qv::settings::isBitRateKey(key.key))
        problem += " of bits per second, or one with k or M (8M, 8000k)";
    if (const std::string words = wordsOf(key); !words.empty())
        problem += ", or one of the names " + words;
    if (key.type == "dbl" && key.count == 1)
        problem += ", or a fraction (30000/1001)";
    // Without this check a list that is too long would be stored past the end of the field.
    if (pieces.size() > size_t(key.count))
        return problem;

    // Parse into a copy first, so a bad element leaves the record as it was.
    AVCEncoderSettings changed = settings;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!storeElement(fieldOf(changed, key), key.type, int(i), pieces[i]))
            return problem;
    settings = changed;
    return std::nullopt;
}

std::string shownLine(const AVCEncoderSettings& settings, const qv::settings::SettingsKey& key, bool raw) {
    std::string line(key.key);
    // Pads to 31 characters but never cuts: "frame_rate" gets 21 blanks, and a longer key keeps
    // its full name and pushes the "=" to the right.
    line.resize(std::max<std::size_t>(line.size(), 31), ' ');
    line += " = ";
    if (raw)
        return line + formatValue(settings, key);
    line += formatValueAsSaved(settings, key);
    if (const auto meaning = shownMeaning(settings, key))
        line += "  (" + *meaning + ")";
    return line;
}

} // namespace avcconfig
