#pragma once
// The keys of section "AVC Settings": one row per key, in the order a save appends missing keys.

#include "qv_config_avc/qv_config_avc.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace qv::settings {

inline constexpr std::string_view kSettingsSection = "AVC Settings";
inline constexpr std::size_t kSettingsKeyCount = 133;

struct SettingsKey {
    std::string_view key;  // the key as written in the file
    std::string_view type; // a value type name of the config store ("int", "dbl", "byte")
    std::size_t offset;    // byte offset of the field in AVCEncoderSettings
    int count;             // number of elements: 1 for single values, the field's capacity for arrays
};

std::span<const SettingsKey> settingsKeys();

} // namespace qv::settings
