/* SPDX-License-Identifier: MIT */
#pragma once
// Reading and writing one key's value in a settings record as text, driven by the key table.

#include "settings/SettingsKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace avcconfig {

// The key table's row for `key`, or null.
const qv::settings::SettingsKey* findKey(std::string_view key);

// The value of `key` in `settings`: a number, or a brace list for arrays.
std::string formatValue(const AVCEncoderSettings& settings, const qv::settings::SettingsKey& key);

// The value as a save writes it: decimals with ten places (25.0000000000), arrays as brace lists.
std::string formatValueAsSaved(const AVCEncoderSettings& settings, const qv::settings::SettingsKey& key);

// The elements of `key`'s field as numbers (whole numbers are exact), one for a single value.
std::vector<double> fieldElements(const AVCEncoderSettings& settings, const qv::settings::SettingsKey& key);

// The meaning and unit shown beside the value of `key` ("High", "20 Mbit/s"), or nothing for a plain
// number: what show prints in parentheses and --json gives as "meaning".
std::optional<std::string> shownMeaning(const AVCEncoderSettings& settings,
                                        const qv::settings::SettingsKey& key);

// One line of show's listing: the key, aligned, "=" and the value as saved with its meaning and unit
// beside it ("frame_rate = 25.0000000000  (25 fps)"); with `raw`, the bare value. No line break.
std::string shownLine(const AVCEncoderSettings& settings, const qv::settings::SettingsKey& key, bool raw);

// Stores `text` into the field of `key`. Numbers are decimal (or 0x hexadecimal for integers); an array
// takes a comma-separated list, with or without braces, of at most the field's element count, and keeps
// the elements after the last one given. The bit-rate keys also take a k or M suffix (8M, 8000k, 1.5M), coded
// keys the names of their codes (High, 4:2:2) and decimal keys a fraction (30000/1001). Gives
// an error text when `text` is not such a value.
std::optional<std::string> parseValue(AVCEncoderSettings& settings, const qv::settings::SettingsKey& key,
                                      std::string_view text);

} // namespace avcconfig
