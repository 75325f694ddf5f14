/* SPDX-License-Identifier: MIT */
#pragma once
// What the key table says of one key, as named lines a reader sees: the `keys` command, the manual's KEYS
// section and the dialog's tooltips take them from here.

#include "settings/SettingsKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::settings {

struct KeyFact {
    std::string_view name; // "type", "unit", "range", "codes", "dialog", "meaning"
    std::string text;
};

// The facts of a key, in that order, leaving out those the table does not have for it.
std::vector<KeyFact> keyFacts(const SettingsKey& key);

// The value type as the record stores it: "int32", "double", "uint8[64]".
std::string typeText(const SettingsKey& key);

// The codes of a coded key with their names ("0 Baseline, 1 Main"), or empty for a key without codes.
std::string codesText(std::string_view key);

// The dialog controls that show a key, each by its name ("I Size", "P Size", ...).
std::vector<std::string_view> controlsOf(const SettingsKey& key);

// The key shown by the dialog control of a state key ("Motion Search" gives "search_range"), or nothing.
std::optional<std::string_view> keyOfControl(std::string_view control);

} // namespace qv::settings
