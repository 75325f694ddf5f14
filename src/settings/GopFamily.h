/* SPDX-License-Identifier: MIT */
#pragma once
// The two picture-rate families of the presets' variants, PAL (12.5, 25, 50 fps) and NTSC (14.985, 29.97,
// 59.94 fps, and 15, 30, 60), and the GOP fields an import moves when it takes a record's rate from one
// family into the other: those in which the preset's two variants differ (the I-frame interval of one
// second is 25 pictures in one and 30 in the other) take the value of the variant of the new rate.

#include "qv_config_avc/qv_config_avc.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace qv::settings {

enum class RateFamily { Pal, Ntsc, Neither };
RateFamily rateFamily(double rate);

struct MovedGopField {
    std::string_view key;
    int32_t from;
    int32_t to;
};

// Fills a record with the defaults of a preset's variant (pal: the PAL one).
using PresetDefaults = std::function<void(AVCEncoderSettings& record, int32_t videoType, bool pal)>;

// When the record's frame rate is of the other family than `previousRate`, the GOP fields of the
// record's preset (video_type) that differ between its variants take the new family's value. The fields
// moved, in order; none when the family stayed or either rate belongs to neither.
std::vector<MovedGopField> moveGopToRateFamily(AVCEncoderSettings& record, double previousRate,
                                               const PresetDefaults& defaults);

} // namespace qv::settings
