// SPDX-License-Identifier: MIT
#include "FrameRate.h"

#include "settings/FrameTiming.h"

#include <cmath>
#include <numeric>

namespace qv::encoder {
namespace {

// Products of a macroblock count (below 2^55) and a term of a fraction (below 2^63) need 128 bits.
__extension__ typedef __int128 Wide;

// Far above any frame rate the check accepts, yet small enough for the products to stay in range.
constexpr double kLargestRate = 1099511627776.0; // 2^40
// A double's value needs a denominator of 2^k; beyond 2^62 the value is rounded up there, which no
// limit can tell apart: a product with a whole limit is never an integer at that precision.
constexpr int kFinestBinaryPlace = 62;

Fraction reduced(int64_t numerator, int64_t denominator) {
    const int64_t divisor = std::gcd(numerator, denominator);
    return divisor > 1 ? Fraction{numerator / divisor, denominator / divisor}
                       : Fraction{numerator, denominator};
}

Fraction binaryValue(double rate) {
    int exponent = 0;
    const double mantissa = std::frexp(std::fmin(rate, kLargestRate), &exponent);
    auto numerator = static_cast<int64_t>(std::ldexp(mantissa, 53));
    exponent -= 53;
    while (exponent < 0 && numerator % 2 == 0) {
        numerator /= 2;
        ++exponent;
    }
    if (exponent >= 0)
        return {numerator << exponent, 1};
    if (exponent < -kFinestBinaryPlace) {
        const int shift = -kFinestBinaryPlace - exponent;
        numerator = shift >= 63 ? 1 : (numerator >> shift) + 1; // the value is odd, so never exact
        exponent = -kFinestBinaryPlace;
    }
    return reduced(numerator, int64_t{1} << -exponent);
}

Wide ceilDiv(Wide value, Wide divisor) {
    return (value + divisor - 1) / divisor;
}

} // namespace

double timingFrameRate(const AVCEncoderSettings& record) {
    return record.num_units_in_tick > 0 && record.time_scale > 0
               ? record.time_scale / (2.0 * record.num_units_in_tick)
               : 0;
}

// The timing names the exact fraction frame_rate stands for, whether it counts two ticks a frame, as the
// presets write it, or one, as other writers do; under a pulldown it counts the pictures as shown.
std::optional<Fraction> agreeingTiming(const AVCEncoderSettings& record) {
    if (record.num_units_in_tick > 0 && record.time_scale > 0) {
        const settings::RateFraction shown = settings::pulldownFactor(record.video_pulldown_flag);
        for (const int64_t ticksPerFrame : {2, 1}) {
            const Fraction timing = reduced(record.time_scale * shown.denominator,
                                            ticksPerFrame * record.num_units_in_tick * shown.numerator);
            if (std::fabs(toDouble(timing) - record.frame_rate) < kSameRateTolerance)
                return timing;
        }
    }
    return std::nullopt;
}

Fraction exactFrameRate(const AVCEncoderSettings& record) {
    const double rate = record.frame_rate;
    if (!(rate > 0))
        return {0, 1};
    if (const auto timing = agreeingTiming(record))
        return *timing;
    if (const auto family = settings::thousandOneRate(rate))
        return {family->numerator, family->denominator};
    return binaryValue(rate);
}

double toDouble(Fraction value) {
    return static_cast<double>(value.numerator) / static_cast<double>(value.denominator);
}

bool sameRate(Fraction a, Fraction b) {
    return Wide{a.numerator} * b.denominator == Wide{b.numerator} * a.denominator;
}

bool productWithin(int64_t count, Fraction rate, int64_t limit) {
    return Wide{count} * rate.numerator <= Wide{limit} * rate.denominator;
}

double printedProduct(int64_t count, Fraction rate, int scale, int64_t limit) {
    const Wide scaled = Wide{count} * rate.numerator * scale;
    Wide steps = (2 * scaled + rate.denominator) / (2 * Wide{rate.denominator});
    if (!productWithin(count, rate, limit) && steps <= Wide{limit} * scale)
        steps = ceilDiv(scaled, rate.denominator);
    return static_cast<double>(steps) / scale;
}

int64_t productRoundedUp(int64_t count, Fraction rate) {
    return static_cast<int64_t>(ceilDiv(Wide{count} * rate.numerator, rate.denominator));
}

double quotientRoundedDown(int64_t limit, int64_t count, int scale) {
    return count > 0 ? static_cast<double>(Wide{limit} * scale / count) / scale : 0;
}

} // namespace qv::encoder
