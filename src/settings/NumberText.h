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

// Like parseIntegerText, but digits "A" to "F" count as 10 to 15 in either base and the value wraps
// modulo 2^64 instead of clamping, so every int64 the writer produces reads back.
int64_t parseInt64Text(std::string_view text);

// Leading white space, then a decimal floating-point number with optional sign and exponent (or "inf",
// "nan"); no number gives 0.0, a magnitude beyond the double range gives infinity or zero.
double parseDoubleText(std::string_view text);

void appendInteger(std::string& out, int64_t value);
void appendUnsigned(std::string& out, uint64_t value);
// Fixed notation with ten decimals: 25 gives "25.0000000000".
void appendFixed10(std::string& out, double value);

} // namespace qv::settings
