// SPDX-License-Identifier: MIT
#include "settings/RateSuffix.h"

#include "settings/Blanks.h"

#include <algorithm>

namespace qv::settings {

namespace {

constexpr int64_t kLargest = 1'000'000'000'000'000'000;

// How many decimal places the suffix moves the point by, or 0 for no suffix.
int suffixPlaces(char suffix) {
    if (suffix == 'k' || suffix == 'K')
        return 3;
    if (suffix == 'M')
        return 6;
    return 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int64_t> suffixedRateValue(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    const int places = suffixPlaces(text.back());
    text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (places == 0 || text.empty() || text == ".")
        return std::nullopt;
    // Read digit by digit, so that 1.1k is 1100 exactly and not a product rounded in binary.
    int64_t value = 0;
    int fractionDigits = -1; // none until the point
    for (const char c : text) {
        if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (!isDigit(c))
            return std::nullopt;
        if (fractionDigits >= 0 && ++fractionDigits > places) {
            if (c != '0')
                return std::nullopt; // a fraction of a bit
            continue;
        }
        if (value > kLargest / 10)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    for (int shift = fractionDigits < 0 ? 0 : std::min(fractionDigits, places); shift < places; ++shift) {
        if (value > kLargest / 10)
            return std::nullopt;
        value *= 10;
    }
    return negative ? -value : value;
}

} // namespace qv::settings
