// SPDX-License-Identifier: MIT
// The timing of a frame rate, one rule for the presets and the module: the fraction a frame_rate value
// stands for, the timing of a fraction, and the timing following a change of the rate.

#include "settings/FrameTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using namespace qv::settings;

struct RateCase {
    double rate;
    int64_t numerator, denominator; // 0: none
};

TEST(FrameTiming, EachRateStandsForItsSimplestFraction) {
    const RateCase cases[] = {
        {25, 25, 1},
        {30.0 / 1.001, 30000, 1001},
        {29.97, 30000, 1001}, // typed with two decimals
        {24000.0 / 1001, 24000, 1001},
        {12.5, 25, 2},
        {12.8, 64, 5},
        {7.6, 38, 5},
        {1140.0 / 53, 1140, 53},
        {21.5094339623, 1140, 53}, // as a file holds it
        {0.0001, 1, 10000},
        {300, 300, 1},
        {0, 0, 0},
        {-25, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {std::numeric_limits<double>::infinity(), 0, 0},
        {1e308, 0, 0}, // beyond what time_scale can count
    };
    for (const RateCase& c : cases) {
        const auto fraction = fractionOfRate(c.rate);
        if (c.numerator == 0) {
            EXPECT_FALSE(fraction) << c.rate;
            continue;
        }
        ASSERT_TRUE(fraction) << c.rate;
        EXPECT_EQ(fraction->numerator, c.numerator) << c.rate;
        EXPECT_EQ(fraction->denominator, c.denominator) << c.rate;
    }
    // Whatever the rate, a fraction found is within one millionth of it.
    for (double rate = 0.001; rate < 1000; rate *= 1.37) {
        const auto fraction = fractionOfRate(rate);
        ASSERT_TRUE(fraction) << rate;
        const double value = double(fraction->numerator) / double(fraction->denominator);
        EXPECT_LE(std::fabs(value - rate), rate * 1e-6) << rate;
        EXPECT_TRUE(timingForRate(*fraction)) << rate;
    }
}

TEST(FrameTiming, TimingIsTwoTicksAFrameWithDropFrameAtTheNtscRates) {
    struct TimingCase {
        RateFraction rate;
        int32_t unitsInTick, timeScale, dropFrame;
    };
    const TimingCase cases[] = {
        {{25, 1}, 1, 50, 0},
        {{30000, 1001}, 1001, 60000, 1},
        {{60000, 1001}, 1001, 120000, 1},
        {{24000, 1001}, 1001, 48000, 0},
        {{30000, 2002}, 2002, 60000, 0},     // half the NTSC rate, kept as given
        {{2000000000, 1000000000}, 1, 4, 0}, // reduced to fit
    };
    for (const TimingCase& c : cases) {
        const auto timing = timingForRate(c.rate);
        ASSERT_TRUE(timing) << c.rate.numerator << "/" << c.rate.denominator;
        EXPECT_EQ(timing->numUnitsInTick, c.unitsInTick);
        EXPECT_EQ(timing->timeScale, c.timeScale);
        EXPECT_EQ(timing->dropFrameTimecode, c.dropFrame);
    }
    EXPECT_FALSE(timingForRate({1999999999, 1})); // time_scale would not fit
    EXPECT_FALSE(timingForRate({0, 1}));
}

TEST(FrameTiming, TimingFollowsOnlyAChangedRateAndSparesTheFieldsSetWithIt) {
    AVCEncoderSettings record;
    std::memset(&record, 0, sizeof record);
    record.frame_rate = 25;
    record.num_units_in_tick = 7;
    record.time_scale = 9;
    AVCEncoderSettings before = record;
    EXPECT_FALSE(followFrameRate(record, before));
    EXPECT_EQ(record.time_scale, 9);

    record.frame_rate = 30.0 / 1.001;
    const std::string_view kept[] = {"time_scale"};
    EXPECT_TRUE(followFrameRate(record, before, kept));
    EXPECT_EQ(record.num_units_in_tick, 1001);
    EXPECT_EQ(record.time_scale, 9);
    EXPECT_EQ(record.drop_frame_timecode, 1);

    before = record;
    record.frame_rate = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(followFrameRate(record, before));
    EXPECT_EQ(record.num_units_in_tick, 1001);
}

// Under a pulldown the timing counts the pictures as shown: film at 23.976 with 2:3 is timed as 29.97, with
// the progressive 2:3 as 59.94; a change of the pulldown alone moves the timing too.
TEST(FrameTiming, TimingCountsThePicturesAsAPulldownShowsThem) {
    struct PulldownCase {
        int32_t pulldown;
        int32_t timeScale, dropFrame;
    };
    const PulldownCase cases[] = {{0, 48000, 0},  {1, 60000, 1}, {2, 60000, 1}, {4, 120000, 1},
                                  {5, 120000, 1}, {6, 48000, 0}, {7, 48000, 0}, {8, 72000, 0}};
    for (const PulldownCase& c : cases) {
        AVCEncoderSettings record;
        std::memset(&record, 0, sizeof record);
        record.frame_rate = 25;
        const AVCEncoderSettings before = record;
        record.frame_rate = 24000.0 / 1001;
        record.video_pulldown_flag = c.pulldown;
        ASSERT_TRUE(followFrameRate(record, before)) << c.pulldown;
        EXPECT_EQ(record.num_units_in_tick, 1001) << c.pulldown;
        EXPECT_EQ(record.time_scale, c.timeScale) << c.pulldown;
        EXPECT_EQ(record.drop_frame_timecode, c.dropFrame) << c.pulldown;
    }
    AVCEncoderSettings record;
    std::memset(&record, 0, sizeof record);
    record.frame_rate = 24000.0 / 1001;
    const AVCEncoderSettings before = record;
    record.video_pulldown_flag = 1;
    EXPECT_TRUE(followFrameRate(record, before));
    EXPECT_EQ(record.time_scale, 60000);
}

} // namespace
