/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder library's message formats with their German and Japanese forms. Every form keeps the
// original's printf conversions in the original's order, so a printer never reads an argument that the
// library did not pass.

#include <span>
#include <string_view>

namespace qv::localize {

// Windows primary language ids, as the module passes them.
enum class Language : int {
    German = 0x07,
    Japanese = 0x11,
};

struct MessageTranslation {
    const char* original;
    const char* german;
    const char* japanese;
};

std::span<const MessageTranslation> messageTranslations();

// The form of `original` in `language`, or null for an unknown format or a language without forms.
const char* translate(std::string_view original, int language);

} // namespace qv::localize
