// SPDX-License-Identifier: MIT
#include "settings/GopFamily.h"

#include "settings/FrameTiming.h"

#include <cmath>
#include <cstring>

namespace qv::settings {
namespace {

// Classifies frame rates as PAL or NTSC and, when a record crosses between them, moves its GOP
// fields to the new variant's defaults. moveGopToRateFamily() expects the record to hold its new
// frame_rate already, fills two scratch records through the caller's callback and compares them
// field by field. The order of kGopFields is the order of the reported moves.
struct FamilyRate {
    double rate;
    RateFamily family;
};
constexpr FamilyRate kFamilyRates[] = {
    {12.5, RateFamily::Pal},
    {25, RateFamily::Pal},
    {50, RateFamily::Pal},
    {15000.0 / 1001, RateFamily::Ntsc},
    {30000.0 / 1001, RateFamily::Ntsc},
    {60000.0 / 1001, RateFamily::Ntsc},
    {15, RateFamily::Ntsc},
    {30, RateFamily::Ntsc},
    {60, RateFamily::Ntsc},
};

struct GopField {
    std::string_view key;
    int32_t AVCEncoderSettings::*field;
};
using R = AVCEncoderSettings;
constexpr GopField kGopFields[] = {
    {"idr_interval", &R::idr_interval},
    {"reordering_delay", &R::reordering_delay},
    {"use_b_slices", &R::use_b_slices},
    {"min_idr_interval", &R::min_idr_interval},
    {"adaptive_b_frames", &R::adaptive_b_frames},
    {"idr_frequency", &R::idr_frequency},
    {"fixed_i_position", &R::fixed_i_position},
    {"isolated_gops", &R::isolated_gops},
    {"vcsd_mode", &R::vcsd_mode},
    {"b_slice_reference", &R::b_slice_reference},
    {"b_slice_pyramid", &R::b_slice_pyramid},
};

} // namespace

RateFamily rateFamily(double rate) {
    // The tolerance lets 29.97 match 30000/1001 and still keeps it apart from 30. A rate such as
    // 24 matches no entry.
    for (const FamilyRate& known : kFamilyRates)
        if (std::fabs(known.rate - rate) < kSameRateTolerance)
            return known.family;
    return RateFamily::Neither;
}

std::vector<MovedGopField> moveGopToRateFamily(AVCEncoderSettings& record, double previousRate,
                                               const PresetDefaults& defaults) {
    const RateFamily from = rateFamily(previousRate);
    const RateFamily to = rateFamily(record.frame_rate);
    std::vector<MovedGopField> moved;
    if (from == to || from == RateFamily::Neither || to == RateFamily::Neither || !defaults)
        return moved;
    AVCEncoderSettings left, reached;
    // Both scratch records start zeroed, so a GOP field the callback leaves alone is equal in both
    // and is not moved.
    std::memset(&left, 0, sizeof left);
    std::memset(&reached, 0, sizeof reached);
    defaults(left, record.video_type, from == RateFamily::Pal);
    defaults(reached, record.video_type, to == RateFamily::Pal);
    for (const GopField& gop : kGopFields) {
        const int32_t value = reached.*gop.field;
        // The preset's two variants decide whether a field moves, not the record's old value. With
        // variants of 25 and 30, a record holding 12 is also set to 30, and the move is reported
        // as 12 to 30.
        if (left.*gop.field == value || record.*gop.field == value)
            continue;
        moved.push_back({gop.key, record.*gop.field, value});
        record.*gop.field = value;
    }
    return moved;
}

} // namespace qv::settings
