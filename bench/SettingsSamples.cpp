// SPDX-License-Identifier: MIT
#include "SettingsSamples.h"

#include "ValueText.h"
#include "settings/RealisticSettings.h"
#include "settings/SettingsKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace qv::bench {

namespace {

using settings::SettingsKey;

// Supplies the encoder records of the benchmark, varies them, prints them as config entries and
// compares two of them. Apart from typicalSettings, the public functions walk the same key table
// and reach the fields by key and index, so they agree on which fields count and in what order.
// The key's type text decides how an element is handled: "dbl", "byte", or otherwise a 32-bit
// integer.
void changeElement(const SettingsKey& key, unsigned char* element) {
    if (key.type == "dbl") {
        const double changed = 25.0;
        std::memcpy(element, &changed, sizeof changed);
    } else if (key.type == "byte") {
        *element = uint8_t(*element + 1);
    } else {
        int32_t value;
        // The element is only a byte pointer, so the value is copied out and back, which avoids
        // alignment and aliasing trouble.
        std::memcpy(&value, element, sizeof value);
        ++value;
        std::memcpy(element, &value, sizeof value);
    }
}

} // namespace

AVCEncoderSettings typicalSettings() {
    return qv::testing::realisticHd1080High();
}

AVCEncoderSettings changedSettings(const AVCEncoderSettings& settings) {
    AVCEncoderSettings changed = settings;
    for (const SettingsKey& key : settings::settingsKeys())
        for (int index = 0; index < key.count; ++index)
            changeElement(key, fieldAt(changed, key, index));
    return changed;
}

std::string settingsEntriesText(const AVCEncoderSettings& settings) {
    std::string text;
    for (const SettingsKey& key : settings::settingsKeys()) {
        std::array<char, 64> name;
        // The key is padded to 31 characters, so values start after 34. Its length is passed along
        // because a string_view need not end in a null. Key plus " = " has to stay below 64
        // characters, as snprintf returns the uncut length.
        const int nameLength =
            std::snprintf(name.data(), name.size(), "%-31.*s = ", int(key.key.size()), key.key.data());
        text.append(name.data(), std::size_t(nameLength));
        text += formatValueText(settings, key);
        text += '\n';
    }
    return text;
}

bool sameSettingsValues(const AVCEncoderSettings& left, const AVCEncoderSettings& right) {
    // Our load snaps near-NTSC rates to the exact quotient; a peer's plain conversion differs in the last
    // bits.
    constexpr double kFrameRateTolerance = 1e-9;
    return std::ranges::all_of(settings::settingsKeys(), [&](const SettingsKey& key) {
        // This branch compares frame_rate by name, so a second "dbl" key would need its own
        // comparison. 29.97 and 30000/1001 differ by about 3e-5 and count as different.
        if (key.type == "dbl")
            return std::fabs(left.frame_rate - right.frame_rate) < kFrameRateTolerance;
        const std::size_t bytes = std::size_t(key.count) * elementBytes(key);
        return std::memcmp(fieldAt(left, key, 0), fieldAt(right, key, 0), bytes) == 0;
    });
}

} // namespace qv::bench
