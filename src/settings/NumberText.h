/* SPDX-License-Identifier: MIT */
#pragma once
// Number texts of the config file, read and written the same whatever the process's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::settings {

// Leading white space, an optional sign, then decimal digits, or hexadecimal ones after "0x"/"0X"; a
// text that starts with "0x" may have the white space and sign after the prefix. Reading stops at the
// first other character. No digits give 0; the result clamps to [minimum, maximum].
int64_t parseIntegerText(std::string_view text, int64_t minimum, int64_t maximum);

// How many characters of the text parseIntegerText reads (white space, sign, prefix and digits); what
// follows them is ignored.
std::size_t integerTextLength(std::string_view text);

// The value parseIntegerText reads from the texts a save writes, an optional sign and at most
// kPlainDecimalDigits decimal digits with nothing around them, without the general rules' detours; false
// for any other text. Below 10^17 the value is exact, so it is the one the general rules give before
// they clamp it.
inline constexpr std::size_t kPlainDecimalDigits = 17;
inline bool readPlainDecimal(std::string_view text, int64_t& value) {
    const char* digit = text.data();
    const char* const end = digit + text.size();
    if (digit == end)
        return false;
    const bool negative = *digit == '-';
    if (negative || *digit == '+')
        ++digit;
    if (digit == end || std::size_t(end - digit) > kPlainDecimalDigits)
        return false;
    uint64_t magnitude = 0;
    do {
        const unsigned digitValue = unsigned(*digit) - '0';
        if (digitValue > 9)
            return false;
        magnitude = magnitude * 10 + digitValue;
    } while (++digit != end);
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

// Like parseIntegerText, but digits "A" to "F" count as 10 to 15 in either base and the value wraps
// modulo 2^64 instead of clamping, so every int64 the writer produces reads back.
int64_t parseInt64Text(std::string_view text);
// How many characters of the text parseInt64Text reads.
std::size_t int64TextLength(std::string_view text);

// Leading white space, then a decimal floating-point number with optional sign and exponent (or "inf",
// "nan"); no number gives 0.0, a magnitude beyond the double range gives infinity or zero.
double parseDoubleText(std::string_view text);

// What parseDoubleText makes of a text: the value, how many characters it reads, and whether the number
// lies beyond the double range (and became infinity or zero).
struct DoubleReading {
    double value = 0.0;
    std::size_t length = 0;
    bool outOfRange = false;
};
DoubleReading readDoubleText(std::string_view text);

void appendInteger(std::string& out, int64_t value);
void appendUnsigned(std::string& out, uint64_t value);
// A settings file holds its doubles (the frame rate) with this many decimals.
inline constexpr int kSavedDecimals = 10;

// Fixed notation with the given number of decimals (0 to 17), whatever the locale: 25 with ten gives
// "25.0000000000".
void appendFixed(std::string& out, double value, int decimals);
// The shortest text that parseDoubleText reads back as exactly the value: 25 gives "25", 30/1.001 gives
// "29.970029970029973".
void appendShortest(std::string& out, double value);

} // namespace qv::settings
