// SPDX-License-Identifier: MIT
// The check over records at the extremes of their fields' types: every field alone at each extreme comes
// back with a verdict (the sanitizer build reports any undefined arithmetic on the way), and each field
// the check derives numbers from is refused out of its range by a message that names it and the range,
// while no rule speaks of a number derived from the out-of-range value.

#include "encoder/EncoderLibraryFixture.h"
#include "settings/SettingRanges.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

using qv::testing::contains;
using qv::testing::EncoderLibrary;
using qv::testing::joined;

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntExtremes[] = {kIntMin, -1, 0, kIntMax};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDoubleExtremes[] = {
    1e308, -1e308, 1e-300, -1e-300, std::numeric_limits<double>::quiet_NaN(), kInf, -kInf};

constexpr int kHighPreset = 5; // no delivery format, variable bit rate, 25 fps in its PAL variant

struct IntField {
    const char* name;
    int32_t AVCEncoderSettings::*field;
    int32_t minimum, maximum; // for the High preset's other settings
    const char* below;        // the messages with %d for the value
    const char* above;
};

// clang-format off
constexpr IntField kIntFields[] = {
    {"reordering_delay", &AVCEncoderSettings::reordering_delay, 1, 4, "Reordering delay %d must lie within 1 to 4", "Reordering delay %d must lie within 1 to 4"},
    {"num_reference_frames", &AVCEncoderSettings::num_reference_frames, 1, 16, "%d reference frames: the count must lie within 1 to 16", "%d reference frames: the count must lie within 1 to 16"},
    {"search_range", &AVCEncoderSettings::search_range, 0, 8192, "search_range is %d; it must lie within 0 to 8192.", "search_range is %d; it must lie within 0 to 8192."},
    {"bit_rate_buffer_size", &AVCEncoderSettings::bit_rate_buffer_size, 1, 31250000, "Buffer size %d must be above 0", "kbit exceeds level 4.0 with profile High"},
    {"idr_interval", &AVCEncoderSettings::idr_interval, 0, kIntMax, "I-frame interval %d must not be negative.", ""},
    {"slice_arg", &AVCEncoderSettings::slice_arg, 1, 68, "At least 1 slice per picture is needed; %d is set.", "%d slices per picture are set"},
    {"num_threads", &AVCEncoderSettings::num_threads, 0, 16, "Thread count %d must lie within 0 (automatic) and 16.", "Thread count %d must lie within 0 (automatic) and 16."},
    {"vbv_buffer_fullness", &AVCEncoderSettings::vbv_buffer_fullness, 0, 20000000, "Initial buffer level %d is outside the buffer (0 to 20000000", "Initial buffer level %d is outside the buffer (0 to 20000000"},
    {"min_quant", &AVCEncoderSettings::min_quant, 0, 51, "Quantizer limits %d to 51 must lie within 0 to 51", "Quantizer limits %d to 51 must lie within 0 to 51"},
};
// clang-format on

std::string withValue(const char* format, int32_t value) {
    char text[256];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string withValues(const char* format, int32_t value, int32_t maximum) {
    char text[256];
    std::snprintf(text, sizeof text, format, value, maximum);
    return text;
}

TEST_F(EncoderLibrary, FieldsOutOfRangeAreNamedWithTheirRange) {
    for (const IntField& row : kIntFields)
        for (const int32_t value : kIntExtremes) {
            AVCEncoderSettings r = preset(kHighPreset, true);
            r.*row.field = value;
            const bool inRange = value >= row.minimum && value <= row.maximum;
            EXPECT_EQ(check(r), inRange ? 0 : 1) << row.name << " " << value << "\n"
                                                 << joined(messages_.errors);
            const char* message = value < row.minimum ? row.below : row.above;
            if (!inRange) {
                EXPECT_TRUE(contains(messages_.errors, withValue(message, value)))
                    << row.name << " " << value << "\n"
                    << joined(messages_.errors);
            }
            // Nothing derived from the value: no count of B-frames or buffer bits beyond the record's sense.
            EXPECT_FALSE(contains(messages_.errors, "2147483647 B-frames")) << joined(messages_.errors);
            EXPECT_FALSE(contains(messages_.errors, "Unknown buffer units")) << joined(messages_.errors);
        }
    for (const double rate : kDoubleExtremes) {
        AVCEncoderSettings r = preset(kHighPreset, true);
        r.frame_rate = rate;
        EXPECT_EQ(check(r), 1) << rate;
        EXPECT_TRUE(contains(messages_.errors, "Frame rate ")) << rate << "\n" << joined(messages_.errors);
    }
}

// The ranges the dialog's fields share with the check: each end passes, one step past it is refused by
// the message that states the range.
TEST_F(EncoderLibrary, RangesSharedWithTheDialogBoundTheCheck) {
    using qv::settings::SettingRange;
    const struct {
        const char* name;
        int32_t AVCEncoderSettings::*field;
        SettingRange range;
        int32_t stored;      // what the record stores for the range's value 0
        const char* message; // %d for the value, then for the range's maximum as the record stores it
    } rows[] = {
        {"num_threads", &AVCEncoderSettings::num_threads, qv::settings::kThreadRange, 0,
         "Thread count %d must lie within 0 (automatic) and %d."},
        {"reordering_delay", &AVCEncoderSettings::reordering_delay, qv::settings::kBFrameRange, 1,
         "Reordering delay %d must lie within 1 to %d"},
    };
    for (const auto& row : rows)
        for (const int value :
             {row.range.minimum - 1, row.range.minimum, row.range.maximum, row.range.maximum + 1}) {
            AVCEncoderSettings r = preset(kHighPreset, true);
            r.*row.field = value + row.stored;
            const bool inRange = value >= row.range.minimum && value <= row.range.maximum;
            EXPECT_EQ(check(r), inRange ? 0 : 1) << row.name << " " << value << "\n"
                                                 << joined(messages_.errors);
            EXPECT_EQ(contains(messages_.errors,
                               withValues(row.message, value + row.stored, row.range.maximum + row.stored)),
                      !inRange)
                << row.name << " " << value << "\n"
                << joined(messages_.errors);
        }
}

// A settings file holds ten decimals: a rate below 0.00005 fps would be saved more than one millionth
// off (1e-300 as 0.0000000000), so the check refuses it and names the least rate a file holds.
TEST_F(EncoderLibrary, FrameRatesAFileCannotHoldAreRefused) {
    const std::string least = "is below 0.00005 fps, the least rate a settings file holds";
    for (const double rate : {1e-300, 5e-324, 4e-11, 1e-10, 4.99e-5}) {
        AVCEncoderSettings r = preset(kHighPreset, true);
        r.frame_rate = rate;
        EXPECT_EQ(check(r), 1) << rate;
        EXPECT_TRUE(contains(messages_.errors, least)) << rate << "\n" << joined(messages_.errors);
    }
    for (const double rate : {5e-5, 0.0005, 25.0}) {
        AVCEncoderSettings r = preset(kHighPreset, true);
        r.frame_rate = rate;
        check(r);
        EXPECT_FALSE(contains(messages_.errors, least)) << rate << "\n" << joined(messages_.errors);
    }
}

// Every field of the record alone at each extreme of its type, through the whole check.
TEST_F(EncoderLibrary, EveryFieldAtItsExtremesGetsAVerdict) {
    for (const auto& key : qv::settings::settingsKeys()) {
        const std::size_t width = key.type == "dbl"   ? sizeof(double)
                                  : key.type == "int" ? sizeof(int32_t)
                                                      : 1;
        const auto extremes = [&](auto set) {
            if (key.type == "dbl")
                for (const double value : kDoubleExtremes)
                    set(&value);
            else if (key.type == "int")
                for (const int32_t value : kIntExtremes)
                    set(&value);
            else
                for (const uint8_t value : {uint8_t{0}, uint8_t{255}})
                    set(&value);
        };
        extremes([&](const void* value) {
            AVCEncoderSettings r = preset(kHighPreset, true);
            for (int i = 0; i < key.count; ++i)
                std::memcpy(reinterpret_cast<unsigned char*>(&r) + key.offset + i * width, value, width);
            const int verdict = check(r);
            EXPECT_TRUE(verdict == 0 || verdict == 1) << key.key;
            EXPECT_EQ(verdict == 1, !messages_.errors.empty()) << key.key << "\n" << joined(messages_.errors);
        });
    }
}

} // namespace
