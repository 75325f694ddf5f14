// SPDX-License-Identifier: MIT
#include "FieldRanges.h"

#include "H264Limits.h"
#include "settings/SettingRanges.h"

#include <array>
#include <limits>

namespace qv::encoder {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

const std::array<FieldRange, 4>& table() {
    using R = AVCEncoderSettings;
    // The reordering delay counts the B-frames between two P-frames and one more. The search range's
    // bound is the widest vertical vector range of any level.
    static const std::array<FieldRange, 4> ranges{{
        {"reordering_delay", &R::reordering_delay, settings::kBFrameRange.minimum + 1,
         settings::kBFrameRange.maximum + 1, true},
        {"num_reference_frames", &R::num_reference_frames, 0, kMaxReferenceFrames, true},
        {"bit_rate_buffer_size", &R::bit_rate_buffer_size, 0, kIntMax, true},
        {"search_range", &R::search_range, 0, levels().back().maxVerticalMv, false},
    }};
    return ranges;
}

} // namespace

std::span<const FieldRange> fieldRanges() {
    return table();
}

bool inRange(const AVCEncoderSettings& record, const FieldRange& range) {
    const int32_t value = record.*range.field;
    return value >= range.minimum && value <= range.maximum;
}

bool inRange(const AVCEncoderSettings& record, int32_t AVCEncoderSettings::*field) {
    for (const FieldRange& range : table())
        if (range.field == field)
            return inRange(record, range);
    return true; // a field without a row has no range to keep
}

} // namespace qv::encoder
