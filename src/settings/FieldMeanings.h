/* SPDX-License-Identifier: MIT */
#pragma once
// What the codes of the record's coded fields stand for, and the unit of its quantities: the names a
// host or a user reads beside a number (profile_id 3 is High, bit_rate counts bits per second).

#include "qv_config_avc/qv_config_avc.h"
#include "settings/ChoiceItems.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv::settings {

// The fields whose codes stand for names, in key table order.
struct CodedField {
    std::string_view key;
    std::span<const CodeName> names;
};
std::span<const CodedField> codedFields();

// The name of a field's code, or nothing when the field is not coded or the code has no name.
std::optional<std::string_view> codeName(std::string_view key, int code);

// The code a field's name stands for, ASCII case ignored ("high" gives 3 for profile_id), or nothing.
std::optional<int> codeOfName(std::string_view key, std::string_view name);

std::span<const CodeName> profileNames();
std::span<const CodeName> levelNames();

// The record's bit-rate fields, in bits per second.
bool isBitRateKey(std::string_view key);

// A number with up to `decimals` decimals and no trailing zeros, with a decimal point whatever the locale:
// "29.97", "25".
std::string shortDecimal(double value, int decimals);
// A rate in bits per second in the largest unit that keeps it short: "20 Mbit/s", "1.5 Mbit/s", "384 kbit/s".
std::string bitRateText(long long bitsPerSecond);
// A frame rate as the fraction it stands for where it is n/1001 ("30000/1001"), else its decimal ("25").
std::string frameRateText(double rate);

// The meaning and unit shown beside a field's value ("High", "20 Mbit/s", "30000/1001", "bits"), or
// the key table's unit of a key without one of those, or nothing for a plain number. Some units depend on
// other fields (the buffer's on vbv_buffer_units).
std::optional<std::string> fieldMeaning(const AVCEncoderSettings& settings, std::string_view key);

} // namespace qv::settings
