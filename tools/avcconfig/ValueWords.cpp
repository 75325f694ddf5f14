// SPDX-License-Identifier: MIT
#include "ValueWords.h"

#include "settings/Blanks.h"
#include "settings/FieldMeanings.h"

#include <charconv>
#include <cmath>

namespace avcconfig {

namespace {

// Turns a word or fraction typed for a key into number text, and lists the names a key takes. The
// key's type picks the route: a "dbl" key has its fraction divided, other keys have the text
// looked up as a name.
std::optional<double> decimalOf(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check rejects "25fps". It
    // also reads "inf" and "nan", which isfinite rejects.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "30000/1001" as its quotient, written so that it reads back as the same double.
std::optional<std::string> quotientOf(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto numerator = decimalOf(qv::settings::trimmed(text.substr(0, slash)));
    const auto denominator = decimalOf(qv::settings::trimmed(text.substr(slash + 1)));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    // The shortest form that reads back exactly takes at most 24 characters for a double, so 64
    // suffice and the result's error code needs no check. 30000/1001 becomes 29.97002997002997.
    char quotient[64];
    const auto result = std::to_chars(quotient, quotient + sizeof quotient, *numerator / *denominator);
    return std::string(quotient, result.ptr);
}

} // namespace

std::optional<std::string> numberOfWord(const qv::settings::SettingsKey& key, std::string_view text) {
    text = qv::settings::trimmed(text);
    // One word stands for one number, so keys with another count are refused.
    if (key.count != 1)
        return std::nullopt;
    if (key.type == "dbl")
        return quotientOf(text);
    if (const auto code = qv::settings::codeOfName(key.key, text))
        return std::to_string(*code);
    return std::nullopt;
}

std::string wordsOf(const qv::settings::SettingsKey& key) {
    std::string words;
    for (const auto& field : qv::settings::codedFields()) {
        if (field.key != key.key)
            continue;
        for (const auto& name : field.names)
            words += (words.empty() ? "" : ", ") + std::string(name.name);
    }
    return words;
}

} // namespace avcconfig
