/* SPDX-License-Identifier: MIT */
#pragma once
// The dialog controls the key table names, in German and Japanese: the command line has no toolkit to
// read the dialog's translation files, so the names it prints travel with the table.

#include <optional>
#include <span>
#include <string_view>

namespace qv::settings {

enum class NameLanguage { English, German, Japanese };

struct ControlName {
    std::string_view english; // as the key table writes it ("Motion Search")
    std::string_view german;
    std::string_view japanese;
};

std::span<const ControlName> controlNames();

// The control's name in `language`, or nothing for a name the list does not have.
std::optional<std::string_view> controlName(std::string_view english, NameLanguage language);

} // namespace qv::settings
