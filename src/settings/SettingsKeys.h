/* SPDX-License-Identifier: MIT */
#pragma once
// The keys of section "AVC Settings": one row per key, in the order a save appends missing keys, with
// what each key is for. The codes of coded keys and their names are in FieldMeanings.

#include "qv_config_avc/qv_config_avc.h"
#include "settings/ConfigLine.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace qv::settings {

inline constexpr std::string_view kSettingsSection = "AVC Settings";
inline constexpr std::size_t kSettingsKeyCount = 133;

struct SettingsKey {
    std::string_view key;     // the key as written in the file
    std::string_view type;    // a value type name of the config store ("int", "dbl", "byte")
    std::size_t offset;       // byte offset of the field in AVCEncoderSettings
    int count;                // number of elements: 1 for single values, the field's capacity for arrays
    std::string_view label;   // the dialog's controls that show it ("Motion Search"), or empty for none
    std::string_view unit;    // "pixels", or empty for a plain number or code
    std::string_view range;   // the values it takes where the record restricts them ("0 or 1"), or empty
    std::string_view meaning; // what it is for
};

std::span<const SettingsKey> settingsKeys();
// The keys of settingsKeys(), row for row, with the start of their aligned lines (for the load's walk).
std::span<const AlignedKey> alignedSettingsKeys();

// The row of the key in settingsKeys(), ASCII case ignored, found without comparing it with the other
// keys; kSettingsKeyCount for a key of no row.
std::size_t settingsKeyRow(std::string_view key);

} // namespace qv::settings
