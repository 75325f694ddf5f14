/* SPDX-License-Identifier: MIT */
#pragma once
// Value texts of the 133 settings: writing them the way a save does, and reading them back into a record.

#include "qv_config_avc/qv_config_avc.h"
#include "settings/SettingsKeys.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::bench {

std::size_t elementBytes(const settings::SettingsKey& key);
unsigned char* fieldAt(AVCEncoderSettings& settings, const settings::SettingsKey& key, int index);
const unsigned char* fieldAt(const AVCEncoderSettings& settings, const settings::SettingsKey& key, int index);

// "%i" / "%.10f" / "%u" per element, arrays as a brace list without spaces.
std::string formatValueText(const AVCEncoderSettings& settings, const settings::SettingsKey& key);

// Integers in base 10 or after "0x" in base 16, lists split at commas and spaces, cut to the field's size.
void storeValueText(AVCEncoderSettings& settings, const settings::SettingsKey& key, const char* text);

// The row of a key of "AVC Settings", or null.
const settings::SettingsKey* findSettingsKey(std::string_view key);

} // namespace qv::bench
