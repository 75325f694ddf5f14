// SPDX-License-Identifier: MIT
#include "localization/PrintfConversions.h"

namespace qv::testing {
namespace {

// Splits a printf format into its conversions by scanning from one percent sign to the next and
// stepping, in printf's own order, over flags, digits, length modifiers and one conversion letter.
// The character sets below steer that scan.
constexpr std::string_view kFlags = "-+ #0'";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLengthModifiers = "hlLqjzt";
constexpr std::string_view kConversions = "diouxXeEfFgGaAcspnCS";

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

} // namespace

std::vector<std::string> printfConversions(std::string_view format) {
    std::vector<std::string> conversions;
    std::size_t i = 0;
    while ((i = format.find('%', i)) != std::string_view::npos) {
        const std::size_t start = i++;
        // i already stands past the first percent sign; stepping over the second keeps it from
        // opening a conversion, so "%%%s%%" gives only "%s".
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        // Positional arguments ("%2$d") and "*" widths are kept in the text like everything else.
        while (i < format.size() && (isOneOf(format[i], kFlags) || isOneOf(format[i], kDigits) ||
                                     format[i] == '$' || format[i] == '*' || format[i] == '.'))
            ++i;
        while (i < format.size() && isOneOf(format[i], kLengthModifiers))
            ++i;
        // An unknown letter is left out, so "%y" gives "%".
        if (i < format.size() && isOneOf(format[i], kConversions))
            ++i;
        conversions.emplace_back(format.substr(start, i - start));
    }
    return conversions;
}

} // namespace qv::testing
