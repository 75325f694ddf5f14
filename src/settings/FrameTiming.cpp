// SPDX-License-Identifier: MIT
#include "settings/FrameTiming.h"

#include "settings/RecordCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace qv::settings {
namespace {

// Derives the VUI timing fields from a frame rate and a pulldown code. followFrameRate() runs the
// whole path: fractionOfRate() turns the double into a fraction, timingForShownRate() multiplies
// it by the pulldown's factor and reduces it, timingForRate() checks the range and forms the three
// values, and writeTiming() stores them except for the kept keys. The record is written after the
// steps that can fail, so a rate without a timing leaves it unchanged.
constexpr std::array kThousandOneRates{
    RateFraction{24000, 1001}, RateFraction{30000, 1001},  RateFraction{48000, 1001},
    RateFraction{60000, 1001}, RateFraction{120000, 1001}, RateFraction{240000, 1001},
};
constexpr RateFraction kDropFrameRates[] = {{30000, 1001}, {60000, 1001}};

// The video_pulldown_flag patterns that stretch the picture rate into the timing's rate.
struct PulldownFactor {
    int32_t code;
    RateFraction factor;
};
constexpr PulldownFactor kPulldownFactors[] = {{codes::kPulldown23, {5, 4}},
                                               {codes::kPulldown32, {5, 4}},
                                               {codes::kPulldown23Progressive, {5, 2}},
                                               {codes::kPulldown32Progressive, {5, 2}},
                                               {codes::kPulldown33, {3, 2}}};

using R = AVCEncoderSettings;
// Pairs each record member with its FrameTiming member, so writeTiming() can copy by loop and skip
// fields by key.
constexpr TimingField kTimingFields[] = {
    {"num_units_in_tick", &R::num_units_in_tick, &FrameTiming::numUnitsInTick},
    {"time_scale", &R::time_scale, &FrameTiming::timeScale},
    {"drop_frame_timecode", &R::drop_frame_timecode, &FrameTiming::dropFrameTimecode},
};

constexpr int64_t kFieldMax = std::numeric_limits<int32_t>::max();
constexpr double kFractionTolerance = 1e-6; // relative: one millionth

bool sameRate(RateFraction a, RateFraction b) {
    // Both terms stay far below 2^31 wherever this is asked, so the products fit.
    return a.numerator * b.denominator == b.numerator * a.denominator;
}

bool fits(RateFraction rate) {
    // time_scale receives twice the numerator, hence half the limit: 1073741823 doubles to
    // 2147483646, which still fits an int32_t.
    return rate.numerator > 0 && rate.denominator > 0 && rate.numerator <= kFieldMax / 2 &&
           rate.denominator <= kFieldMax;
}

RateFraction reduced(RateFraction rate) {
    const int64_t divisor = std::gcd(rate.numerator, rate.denominator);
    // The test also avoids dividing by zero, since the gcd of 0 and 0 is 0.
    return divisor > 1 ? RateFraction{rate.numerator / divisor, rate.denominator / divisor} : rate;
}

double valueOf(RateFraction rate) {
    return static_cast<double>(rate.numerator) / static_cast<double>(rate.denominator);
}

} // namespace

std::span<const RateFraction> thousandOneRates() {
    return kThousandOneRates;
}

std::optional<RateFraction> thousandOneRate(double rate) {
    // 29.97 lies about 0.00003 from 30000/1001 and matches; 23.98 lies about 0.004 from 24000/1001
    // and does not.
    for (const RateFraction family : kThousandOneRates)
        if (std::fabs(valueOf(family) - rate) < kSameRateTolerance)
            return family;
    return std::nullopt;
}

std::optional<FrameTiming> timingForRate(RateFraction rate) {
    // A fraction that fits is used as given: 50/2 yields num_units_in_tick 2 and time_scale 100,
    // not 1 and 50.
    if (!fits(rate) && rate.numerator > 0 && rate.denominator > 0)
        rate = reduced(rate);
    if (!fits(rate))
        return std::nullopt;
    bool dropFrame = false;
    // sameRate() cross-multiplies, so an unreduced 60000/2002 is also recognised as 30000/1001.
    for (const RateFraction ntsc : kDropFrameRates)
        dropFrame = dropFrame || sameRate(rate, ntsc);
    return FrameTiming{static_cast<int32_t>(rate.denominator), static_cast<int32_t>(rate.numerator * 2),
                       dropFrame ? 1 : 0};
}

std::optional<RateFraction> fractionOfRate(double rate) {
    // The negated comparison turns NaN away as well, because NaN > 0 is false.
    if (!(rate > 0) || !std::isfinite(rate))
        return std::nullopt;
    // Tried first, because the expansion below would turn 29.97 into 2997/100 instead of
    // 30000/1001.
    if (const auto family = thousandOneRate(rate))
        return family;
    // The convergents of the continued fraction, until one is close enough or the next would not fit.
    int64_t previousNumerator = 0, previousDenominator = 1;
    // The seeds 0/1 and 1/0 make the first convergent the whole part. For 12.5 the terms are 12
    // and 2, giving 12/1 and then (2*12+1)/(2*1+0) = 25/2, an exact match.
    int64_t numerator = 1, denominator = 0;
    double rest = rate;
    for (int step = 0; step < 64; ++step) {
        const double whole = std::floor(rest);
        // Checked before the cast, which is undefined for a double beyond int64_t; the bound also
        // keeps the products below within 64 bits.
        if (whole > static_cast<double>(kFieldMax))
            return std::nullopt;
        const auto term = static_cast<int64_t>(whole);
        const RateFraction next{term * numerator + previousNumerator,
                                term * denominator + previousDenominator};
        if (next.numerator > kFieldMax / 2 || next.denominator > kFieldMax)
            break;
        previousNumerator = numerator;
        previousDenominator = denominator;
        numerator = next.numerator;
        denominator = next.denominator;
        const bool closeEnough = std::fabs(valueOf(next) - rate) <= rate * kFractionTolerance;
        if (next.numerator > 0 && (closeEnough || rest == whole))
            return next;
        // A whole rest ends the expansion; the reciprocal below would divide by zero.
        if (rest == whole)
            break;
        rest = 1 / (rest - whole);
    }
    return std::nullopt;
}

std::span<const TimingField> timingFields() {
    return kTimingFields;
}

void writeTiming(AVCEncoderSettings& record, const FrameTiming& timing,
                 std::span<const std::string_view> kept) {
    for (const TimingField& field : kTimingFields)
        if (std::find(kept.begin(), kept.end(), field.key) == kept.end())
            record.*field.field = timing.*field.value;
}

RateFraction pulldownFactor(int32_t pulldownCode) {
    for (const PulldownFactor& pulldown : kPulldownFactors)
        if (pulldown.code == pulldownCode)
            return pulldown.factor;
    return {1, 1};
}

std::optional<FrameTiming> timingForShownRate(RateFraction rate, int32_t pulldownCode) {
    const RateFraction factor = pulldownFactor(pulldownCode);
    // Reducing matters even where the product fits: 24000/1001 times 5/4 is 120000/4004, which
    // becomes 30000/1001 and gives 1001, 60000 and drop-frame 1.
    return timingForRate(reduced({rate.numerator * factor.numerator, rate.denominator * factor.denominator}));
}

bool followFrameRate(AVCEncoderSettings& record, const AVCEncoderSettings& before,
                     std::span<const std::string_view> kept) {
    // Comparing the bytes makes an untouched NaN count as unchanged, which == would not.
    if (std::memcmp(&record.frame_rate, &before.frame_rate, sizeof before.frame_rate) == 0 &&
        record.video_pulldown_flag == before.video_pulldown_flag)
        return false;
    const auto fraction = fractionOfRate(record.frame_rate);
    const auto timing = fraction ? timingForShownRate(*fraction, record.video_pulldown_flag) : std::nullopt;
    if (!timing)
        return false;
    writeTiming(record, *timing, kept);
    return true;
}

} // namespace qv::settings
