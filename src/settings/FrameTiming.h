/* SPDX-License-Identifier: MIT */
#pragma once
// The VUI timing of a frame rate, as the presets write it: two ticks a frame, so time_scale is twice the
// rate's numerator and num_units_in_tick its denominator, and drop-frame time codes at the NTSC rates
// 29.97 and 59.94, the rates drop-frame counting exists for. One rule for the encoder library's presets
// and for every change of the rate the module makes.

#include "qv_config_avc/qv_config_avc.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qv::settings {

struct RateFraction {
    int64_t numerator = 0;
    int64_t denominator = 1; // positive
};

struct FrameTiming {
    int32_t numUnitsInTick;
    int32_t timeScale;
    int32_t dropFrameTimecode;
};

// Rates closer than this are the same rate (a value typed with three decimals, or rounded).
inline constexpr double kSameRateTolerance = 0.001;

// The rates of the 1000/1001 family that no double holds exactly.
std::span<const RateFraction> thousandOneRates();
// The rate of that family `rate` stands for, within kSameRateTolerance.
std::optional<RateFraction> thousandOneRate(double rate);

// The timing of a rate; reduced first when the fraction as given does not fit the fields, none when the
// reduced one does not either.
std::optional<FrameTiming> timingForRate(RateFraction rate);

// The fraction a frame_rate value stands for: a rate of the 1000/1001 family, else the simplest fraction
// within one millionth of the value whose timing fits the fields. None for a value that is not positive,
// not a number or beyond what the fields can time.
std::optional<RateFraction> fractionOfRate(double rate);

// The timing fields, by their keys, and the value of each in a timing.
struct TimingField {
    std::string_view key;
    int32_t AVCEncoderSettings::*field;
    int32_t FrameTiming::*value;
};
std::span<const TimingField> timingFields();

// Writes the timing into the record, but for the fields whose keys are in `kept`.
void writeTiming(AVCEncoderSettings& record, const FrameTiming& timing,
                 std::span<const std::string_view> kept = {});

// How much faster than frame_rate a pulldown (video_pulldown_flag) shows the pictures, which is the rate
// the timing counts: 2:3 and 3:2 show 24 film frames as 30 (5/4), their progressive forms as 60 (5/2),
// 3:3 as 36 (3/2); no pulldown, 2:2, automatic and unknown codes show them as they are (1).
RateFraction pulldownFactor(int32_t pulldownCode);
// The timing of a frame rate under a pulldown: that of the rate shown.
std::optional<FrameTiming> timingForShownRate(RateFraction rate, int32_t pulldownCode);

// After a change of frame_rate or of the pulldown from the record `before`: the timing fields (but for
// those in `kept`, which the same change sets) follow the rate shown. False, with nothing changed, when
// neither changed or the rate has no timing that fits the fields.
bool followFrameRate(AVCEncoderSettings& record, const AVCEncoderSettings& before,
                     std::span<const std::string_view> kept = {});

} // namespace qv::settings
