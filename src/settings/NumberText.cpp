// SPDX-License-Identifier: MIT
#include "settings/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace qv::settings {

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int digitValue(char c) {
    const unsigned decimal = unsigned(c) - '0';
    if (decimal < 10)
        return int(decimal);
    const unsigned letter = (unsigned(c) | 0x20u) - 'a';
    return letter < 6 ? int(letter) + 10 : -1;
}

struct NumberStart {
    std::string_view digits; // the text after white space, sign and base prefix
    bool negative = false;
    int base = 10;
};

bool hasHexPrefixAt(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
}

// A text starting with the prefix reads the rest as any number text, white space and sign included; the
// prefix is also taken after white space and a sign.
NumberStart splitNumberStart(std::string_view text) {
    NumberStart start;
    std::size_t i = 0;
    if (hasHexPrefixAt(text, i)) {
        start.base = 16;
        i += 2;
    }
    while (i < text.size() && isSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        start.negative = text[i] == '-';
        ++i;
    }
    if (start.base == 10 && hasHexPrefixAt(text, i)) {
        start.base = 16;
        i += 2;
    }
    start.digits = text.substr(i);
    return start;
}

// How many characters from the start of the digits are digits of the base; with anyBase the letters "A"
// to "F" count in either base.
std::size_t digitRunLength(std::string_view digits, int base, bool anyBase) {
    std::size_t run = 0;
    for (int digit = 0;
         run < digits.size() && (digit = digitValue(digits[run])) >= 0 && (anyBase || digit < base);)
        ++run;
    return run;
}

// The characters a reading takes: up to the last digit of the run, or up to the "0" of a hexadecimal
// prefix without digits after it; none without a digit.
std::size_t readLength(std::string_view text, const NumberStart& start, std::size_t run) {
    const auto digitsBegin = std::size_t(start.digits.data() - text.data());
    if (run > 0)
        return digitsBegin + run;
    return start.base == 16 ? digitsBegin - 1 : 0;
}

// Decimal exponent of the leading significant digit of a decimal number text, used only to tell an
// overflow from an underflow after the exact conversion refused the value.
long decimalMagnitude(std::string_view number) {
    long leadingDigitPosition = 0; // digits before the point, minus zeros after it before the first digit
    bool seenDigit = false, afterPoint = false;
    std::size_t i = 0;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0')
                seenDigit = true;
            if (!afterPoint && seenDigit)
                ++leadingDigitPosition;
            else if (afterPoint && !seenDigit)
                --leadingDigitPosition;
        } else {
            break;
        }
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E'))
        exponent = long(parseIntegerText(number.substr(i + 1), -1'000'000'000, 1'000'000'000));
    return leadingDigitPosition + exponent;
}

} // namespace

int64_t parseIntegerText(std::string_view text, int64_t minimum, int64_t maximum) {
    const NumberStart start = splitNumberStart(text);
    // The magnitude stops growing well above any range a field can ask for, long before it could wrap.
    constexpr uint64_t kSaturated = uint64_t(1) << 58;
    uint64_t magnitude = 0;
    for (const char c : start.digits.substr(0, digitRunLength(start.digits, start.base, false)))
        if (magnitude < kSaturated)
            magnitude = magnitude * uint64_t(start.base) + uint64_t(digitValue(c));
    const int64_t value = start.negative ? -int64_t(magnitude) : int64_t(magnitude);
    return std::clamp(value, minimum, maximum);
}

std::size_t integerTextLength(std::string_view text) {
    const NumberStart start = splitNumberStart(text);
    return readLength(text, start, digitRunLength(start.digits, start.base, false));
}

int64_t parseInt64Text(std::string_view text) {
    const NumberStart start = splitNumberStart(text);
    uint64_t magnitude = 0;
    for (const char c : start.digits.substr(0, digitRunLength(start.digits, start.base, true)))
        magnitude = magnitude * uint64_t(start.base) + uint64_t(digitValue(c));
    if (start.negative)
        magnitude = uint64_t(0) - magnitude;
    return std::bit_cast<int64_t>(magnitude);
}

std::size_t int64TextLength(std::string_view text) {
    const NumberStart start = splitNumberStart(text);
    return readLength(text, start, digitRunLength(start.digits, start.base, true));
}

double parseDoubleText(std::string_view text) {
    return readDoubleText(text).value;
}

DoubleReading readDoubleText(std::string_view text) {
    DoubleReading reading;
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view number = text.substr(i);
    // A second sign is no number; from_chars would otherwise accept the minus itself.
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        return reading;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        value = decimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        reading.outOfRange = true;
    } else if (error != std::errc()) {
        return reading; // a sign alone is no number, and no number is a positive zero
    }
    reading.value = negative ? -value : value;
    reading.length = i + std::size_t(end - number.data());
    return reading;
}

void appendInteger(std::string& out, int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void appendUnsigned(std::string& out, uint64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void appendFixed(std::string& out, double value, int decimals) {
    // The largest double has 309 integer digits; sign, point and up to 17 decimals fit in the rest.
    std::array<char, 330> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    out.append(buffer.data(), result.ptr);
}

} // namespace qv::settings

namespace qv::settings {

void appendShortest(std::string& out, double value) {
    // Seventeen significant digits and an exponent of three: the longest shortest form.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace qv::settings
