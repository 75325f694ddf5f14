// SPDX-License-Identifier: MIT
#include "UserLanguage.h"

#include <cstdlib>
#include <string_view>

namespace avcconfig {

namespace {

// Picks the message language from the environment by matching the start of a locale value against
// a small prefix table. The first variable with a non-empty value decides alone, and a value that
// matches no prefix gives English.
struct LocalePrefix {
    std::string_view prefix;
    qv::settings::NameLanguage language;
};

constexpr LocalePrefix kLocalePrefixes[] = {
    {"de", qv::settings::NameLanguage::German},
    {"ja", qv::settings::NameLanguage::Japanese},
};

// The variables in the order the C library reads them for messages.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

qv::settings::NameLanguage userLanguage() {
    for (const char* variable : kLocaleVariables) {
        const char* value = std::getenv(variable);
        // A variable set to an empty text counts as unset, so the search goes on to the next one.
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        for (const auto& entry : kLocalePrefixes)
            if (locale.substr(0, entry.prefix.size()) == entry.prefix)
                return entry.language;
        // No later variable is tried: LC_ALL=C gives English even when LANG is de_DE.UTF-8.
        return qv::settings::NameLanguage::English;
    }
    return qv::settings::NameLanguage::English;
}

} // namespace avcconfig
