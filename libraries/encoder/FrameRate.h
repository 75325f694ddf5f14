/* SPDX-License-Identifier: MIT */
#pragma once
// The frame rate as an exact fraction, and the exact products the level limits compare: 1620
// macroblocks at 200/3 fps are 108000 per second, exactly the limit of level 3.1, not a rounding error
// more.

#include "qv_config_avc/qv_config_avc.h"
#include "settings/FrameTiming.h"

#include <cstdint>
#include <optional>

namespace qv::encoder {

struct Fraction {
    int64_t numerator = 0;
    int64_t denominator = 1; // positive
};

using settings::kSameRateTolerance;

// The VUI timing's frame rate (two ticks per frame, as the presets write it); 0 without timing.
double timingFrameRate(const AVCEncoderSettings& record);

// The timing's exact fraction of frame_rate when it agrees with it, at two ticks a frame or at one, counting
// the pictures as a pulldown shows them.
std::optional<Fraction> agreeingTiming(const AVCEncoderSettings& record);

// The rate the record means: the timing's exact fraction when it agrees with frame_rate (at two ticks a
// frame or at one), else the common rate frame_rate stands for (30000/1001 and its kin), else
// frame_rate's exact binary value.
// 0 for a rate that is not positive or not a number.
Fraction exactFrameRate(const AVCEncoderSettings& record);

double toDouble(Fraction value);
bool sameRate(Fraction a, Fraction b);

// Rates the formats and presets name.
inline constexpr Fraction kFilmRate{24000, 1001};
inline constexpr Fraction kNtscRate{30000, 1001};
inline constexpr Fraction kNtscDoubleRate{60000, 1001};

// Whether count × rate stays within the limit, exactly.
bool productWithin(int64_t count, Fraction rate, int64_t limit);

// count × rate rounded to 1/scale for printing; when the product exceeds the limit it is never printed
// as the limit or below it (rounded up then).
double printedProduct(int64_t count, Fraction rate, int scale, int64_t limit);

// The smallest whole number at or above count × rate.
int64_t productRoundedUp(int64_t count, Fraction rate);

// limit / count rounded down to 1/scale: the highest rate a count may run at within the limit.
double quotientRoundedDown(int64_t limit, int64_t count, int scale);

} // namespace qv::encoder
