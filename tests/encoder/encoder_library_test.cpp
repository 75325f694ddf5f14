// SPDX-License-Identifier: MIT
// Drives the built encoder library through its two C entry points, as the dialog does.

#include "encoder/EncoderLibraryFixture.h"
#include "settings/VideoTypes.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qv::testing::collected;
using qv::testing::collectingCallback;
using qv::testing::contains;
using qv::testing::EncoderLibrary;
using qv::testing::joined;
using qv::testing::Messages;

// Checks the library's preset defaults and its settings check, down to the wording of the
// messages. A typical test takes a record from preset(), changes a few fields, runs check() and
// compares the result with the lines gathered in messages_, which hold the latest check alone.
// Rules with a clear boundary sit in one table that a parameterized test walks, once just past the
// limit and once just within it. Tests that call an entry point directly must set the collected
// sink themselves if they want to read messages. The callback here supplies no printer for any
// name.
void* nullCallback(const char*) {
    return nullptr;
}

#ifndef _WIN32
// The Windows build checks its DLLs' export tables with the cross tools.
TEST_F(EncoderLibrary, ExportsExactlyItsEntryPoints) {
    // Asks nm for the dynamic symbols the library defines, so a helper that leaks out of it fails
    // the test just as a lost entry point does.
    const qv::testing::TempFolder scratch;
    const auto nm =
        qv::testing::runProgram("nm", {"-D", "--defined-only", QV_BIN_DIR "/qv_enc_avc.so"}, scratch);
    ASSERT_EQ(nm.status, 0) << nm.err;
    std::vector<std::string> symbols;
    std::istringstream lines(nm.out);
    // nm prints address, type and name separated by spaces, so the name is what follows the last
    // space. A line without a space is kept whole, since npos + 1 is 0.
    for (std::string line; std::getline(lines, line);)
        symbols.push_back(line.substr(line.find_last_of(' ') + 1));
    // The expected list below is in sorted order; a new entry point has to be inserted at its
    // sorted place.
    std::sort(symbols.begin(), symbols.end());
    EXPECT_EQ(symbols, (std::vector<std::string>{"h264OutVideoChkSettings", "h264OutVideoDefaults",
                                                 "h264OutVideoEncClose", "h264OutVideoEncField",
                                                 "h264OutVideoEncHeaders", "h264OutVideoEncOpen",
                                                 "h264OutVideoEncReceive", "h264OutVideoEncSend"}));
}
#endif

#ifdef _WIN32
// The Windows build has no x264: the encoding entry points exist, and open says that it cannot encode.
TEST_F(EncoderLibrary, WithoutAnEncoderOpenSaysSo) {
    const auto open = library_.symbol<H264OutVideoEncOpenFn>(QV_ENCODER_ENC_OPEN_SYMBOL);
    const auto field = library_.symbol<H264OutVideoEncFieldFn>(QV_ENCODER_ENC_FIELD_SYMBOL);
    ASSERT_TRUE(open && field);
    const AVCEncoderSettings record = preset(5, true);
    // Starts as a non-null pointer that is never followed, so the null seen afterwards can only
    // come from open itself.
    QvEncoder* encoder = reinterpret_cast<QvEncoder*>(&messages_); // must be cleared
    // open is called here without the fixture's check(), so the sink has to be set by hand.
    collected = &messages_;
    EXPECT_EQ(open(&collectingCallback, &record, 0, &encoder, nullptr), QV_ENC_UNAVAILABLE);
    EXPECT_EQ(encoder, nullptr);
    EXPECT_TRUE(contains(messages_.errors, "cannot encode")) << joined(messages_.errors);
    QvEncField entry{};
    EXPECT_EQ(field(&record, 0, &entry), QV_ENC_UNAVAILABLE);
}
#endif

// Walks the dialog's whole list of video types, so a new type is covered as soon as it is in
// kVideoTypes. Defaults must pass without even a warning, not merely without an error.
TEST_F(EncoderLibrary, EveryPresetInBothVariantsPassesTheCheck) {
    for (const auto& type : qv::settings::kVideoTypes)
        for (bool pal : {true, false}) {
            AVCEncoderSettings record = preset(type.id, pal);
            EXPECT_EQ(check(record), 0)
                << type.name << (pal ? " PAL\n" : " NTSC\n") << joined(messages_.errors);
            EXPECT_EQ(record.video_type, type.id);
            EXPECT_TRUE(messages_.warnings.empty())
                << type.name << (pal ? " PAL\n" : " NTSC\n") << joined(messages_.warnings);
            // An ASSERT, because the three lines below index the vector and would read past its
            // end if a line were missing.
            ASSERT_EQ(messages_.informations.size(), 3u) << type.name << joined(messages_.informations);
            // rfind with position 0 can match only at the start, which makes it a test for a
            // prefix.
            EXPECT_EQ(messages_.informations[0].rfind("Stream: ", 0), 0u);
            EXPECT_EQ(messages_.informations[1].rfind("Picture structure: ", 0), 0u);
            EXPECT_EQ(messages_.informations[2].rfind("Rate control: ", 0), 0u);
        }
}

TEST_F(EncoderLibrary, VariantsFollowTheirFamilies) {
    struct Case {
        int id;
        bool pal;
        int width, height;
        double frameRate;
    };
    const Case cases[] = {
        {6, true, 720, 576, 25},   {6, false, 720, 480, 30000.0 / 1001},
        {8, true, 1920, 1080, 25}, {8, false, 1920, 1080, 30000.0 / 1001},
        {11, true, 1280, 720, 50}, {11, false, 1280, 720, 60000.0 / 1001},
    };
    for (const auto& c : cases) {
        const AVCEncoderSettings r = preset(c.id, c.pal);
        EXPECT_EQ(r.def_horizontal_size, c.width) << c.id;
        EXPECT_EQ(r.def_vertical_size, c.height) << c.id;
        EXPECT_DOUBLE_EQ(r.frame_rate, c.frameRate) << c.id;
        // H.264 timing counts fields, two to a frame, hence the factor 2: a time scale of 60000
        // with 1001 units per tick gives 60000 / 2002 = 29.97 fps.
        EXPECT_DOUBLE_EQ(r.time_scale / (2.0 * r.num_units_in_tick), c.frameRate) << c.id;
    }
}

// Standard sample aspect ratios of 4:3 pictures sampled as the 601 standard does (720 samples per
// line with overscan) and of anamorphic 16:9 HD.
TEST_F(EncoderLibrary, SampleAspectRatiosAreTheStandardOnesOfEachPictureSize) {
    // The ratio stretches the stored picture to its display shape. 352 x 288 with 12:11 shows as
    // 384 x 288, which is 4:3, and 1440 x 1080 with 4:3 shows as 1920 x 1080. At 720 x 576 the 4:3
    // shape belongs to the inner 704 samples, 704 * 12 / 11 = 768; the rest is overscan.
    struct Case {
        int id;
        bool pal;
        int sarWidth, sarHeight;
    };
    const Case cases[] = {
        {0, true, 12, 11},  {0, false, 10, 11}, {6, true, 12, 11}, {6, false, 10, 11}, {3, true, 18, 11},
        {3, false, 15, 11}, {9, true, 4, 3},    {18, false, 4, 3}, {8, true, 1, 1},    {13, false, 1, 1},
    };
    for (const auto& c : cases) {
        const AVCEncoderSettings r = preset(c.id, c.pal);
        EXPECT_EQ(r.sar_width, c.sarWidth) << c.id << (c.pal ? " PAL" : " NTSC");
        EXPECT_EQ(r.sar_height, c.sarHeight) << c.id << (c.pal ? " PAL" : " NTSC");
    }
}

TEST_F(EncoderLibrary, UnknownIdFallsBackToBaselineAndReservedBytesAreZero) {
    AVCEncoderSettings baseline = preset(0, true);
    AVCEncoderSettings unknown = preset(25, true);
    EXPECT_EQ(unknown.video_type, 25);
    // The record keeps the id it was asked for, so that one field is evened out before the
    // comparison; every other byte must already match.
    unknown.video_type = 0;
    EXPECT_EQ(std::memcmp(&baseline, &unknown, sizeof baseline), 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&baseline);
    // preset() starts from a record full of garbage, so a zero here proves that the defaults wrote
    // the byte. The ASSERT stops at the first wrong offset instead of reporting hundreds.
    for (size_t offset = offsetof(AVCEncoderSettings, reserved_272); offset < 1804; ++offset)
        ASSERT_EQ(bytes[offset], 0) << offset;
}

TEST_F(EncoderLibrary, NullCallbackAndNullRecordDoNotCrash) {
    AVCEncoderSettings record = preset(8, true);
    EXPECT_EQ(check_(&nullCallback, &record, 3, 0), 0);
    // No such rate control mode exists. With no printer to report it, the result alone has to
    // carry the failure.
    record.bit_rate_mode = 9;
    EXPECT_EQ(check_(&nullCallback, &record, 3, 0), 1);
    EXPECT_EQ(check_(nullptr, &record, 3, 0), 1);
    // Set by hand, since check_ is called directly; the message for a null record is compared
    // whole, and nothing else may be reported as an error.
    collected = &messages_;
    EXPECT_EQ(check_(&collectingCallback, nullptr, 3, 0), 1);
    EXPECT_EQ(messages_.errors, std::vector<std::string>{"No settings to check."});
    EXPECT_EQ(defaults_(nullptr, 0, 1), 1);
}

// A rule's case: a change that breaks it (the message must appear) and one that just meets it.
struct RuleCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // The preset both changes start from. Limits in a row often depend on its picture size, level
    // or rates, so another id usually needs other numbers.
    int presetId;
    bool pal;
    // Applied to a fresh record, as is the change that meets the rule; neither sees the other's
    // fields.
    std::function<void(AVCEncoderSettings&)> breaks;
    std::function<void(AVCEncoderSettings&)> meets;
    // Must appear after the breaking change and be absent from errors and warnings after the other
    // one.
    const char* message; // a piece of the expected line
    // Picks the list that is searched and the expected result: an error makes the check return 1,
    // a warning leaves it at 0.
    bool isError;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class RuleCases : public EncoderLibrary, public ::testing::WithParamInterface<RuleCase> {};

// Runs one row twice. The broken record must report the row's message with the matching result,
// and the record that just meets the rule must pass. Together they pin the limit from both sides,
// so a rule that is too strict fails as surely as one that is too lax.
TEST_P(RuleCases, BreakingReports) {
    const RuleCase& c = GetParam();
    AVCEncoderSettings broken = preset(c.presetId, c.pal);
    c.breaks(broken);
    const int brokenResult = check(broken);
    const auto& lines = c.isError ? messages_.errors : messages_.warnings;
    EXPECT_TRUE(contains(lines, c.message)) << joined(messages_.errors) << joined(messages_.warnings);
    EXPECT_EQ(brokenResult, c.isError ? 1 : 0);
    // A percent sign in a finished line would be a format placeholder that was never filled in.
    for (const auto& line : lines)
        EXPECT_EQ(line.find('%'), std::string::npos) << line;

    // Starts from the preset again, so nothing the breaking change did can carry over.
    AVCEncoderSettings met = preset(c.presetId, c.pal);
    c.meets(met);
    // Other warnings may remain here, but no error may, so a meeting change has to keep every
    // other rule satisfied too.
    EXPECT_EQ(check(met), 0) << joined(messages_.errors);
    EXPECT_FALSE(contains(messages_.errors, c.message) || contains(messages_.warnings, c.message))
        << joined(messages_.errors) << joined(messages_.warnings);
}

using R = AVCEncoderSettings&;
// Most rows step just over a limit and then sit right on it. Where the limit is computed, the
// numbers follow from the preset: ConstantRateBelowWatchable has 352 x 288 at 25 fps, so 0.01 bits
// per pixel are 25344 bit/s; 25000 falls short and warns, 25400 passes, and the message rounds the
// need up to 26 kbit/s.
const RuleCase kRuleCases[] = {
    {"FrameSizeAboveLevel", 0, true,
     [](R r) {
         // 720 x 576 is 45 x 36 = 1620 macroblocks of 16 x 16. The meeting size, 352 x 288, is 22
         // x 18 = 396, exactly what level 2.0 allows.
         r.def_horizontal_size = 720;
         r.def_vertical_size = 576;
         r.level_id = 20;
     },
     [](R r) {
         r.def_horizontal_size = 352;
         r.def_vertical_size = 288;
     },
     "A picture of 720 x 576 has 1620 macroblocks; level 2.0 allows at most 396.", true},
    {"MacroblockRateAboveLevel", 0, true,
     [](R r) {
         // A picture of 396 macroblocks at 30.5 fps makes 12078 per second; at 30 fps it makes
         // 11880, the level's limit to the digit.
         r.frame_rate = 30.5;
         // Zero ticks mean no timing information, so the preset's timing cannot contradict the
         // changed frame rate.
         r.num_units_in_tick = 0;
     },
     [](R r) {
         r.frame_rate = 30;
         r.num_units_in_tick = 0;
     },
     "The stream codes 12078 macroblocks per second; level 2.0 allows at most 11880, which at this picture "
     "size means "
     "at most 30.000 fps.",
     true},
    {"BitRateAboveLevelWithFactor", 5, true, [](R r) { r.max_bit_rate = 25000001; },
     [](R r) { r.max_bit_rate = 25000000; },
     "Bit rate of 25000.001 kbit/s exceeds level 4.0 with profile High, which allows at most 25000 kbit/s.",
     true},
    {"BufferAboveLevel", 5, true, [](R r) { r.bit_rate_buffer_size = 31250001; },
     [](R r) {
         // The largest buffer allowed. Both fullness values become 100, which lies inside this
         // buffer whether it is read as percent or as bits, so the rules on buffer levels stay
         // quiet.
         r.bit_rate_buffer_size = 31250000;
         r.vbv_buffer_fullness = 100;
         r.vbv_buffer_fullness_trg = 100;
     },
     "Buffer of 31250.001 kbit exceeds level 4.0 with profile High, which allows at most 31250 kbit.", true},
    {"ReferenceFramesAboveLevel", 5, true, [](R r) { r.num_reference_frames = 5; },
     [](R r) { r.num_reference_frames = 4; },
     "5 reference frames exceed level 4.0, which allows at most 4 at 1920 x 1080.", true},
    {"InterlaceOnProgressiveLevel", 1, true, [](R r) { r.interlace_mode = 1; },
     [](R r) {
         r.interlace_mode = 1;
         // Level 2.1 is the lowest that allows interlaced coding, so the mode can stay as it is
         // and only the level moves.
         r.level_id = 21;
     },
     "Level 2.0 allows progressive pictures only.", true},
    {"NoLevelFits", 5, true,
     [](R r) {
         // 512 x 512 = 262144 macroblocks, well above the 139264 that level 6.2 allows.
         r.def_horizontal_size = 8192;
         r.def_vertical_size = 8192;
     },
     [](R r) { r.def_horizontal_size = 1920; },
     "No H.264 level fits this stream, not even level 6.2, the highest.", true},
    {"UnknownLevelId", 0, true, [](R r) { r.level_id = 16; }, [](R r) { r.level_id = 20; },
     "Level id 16 is not an H.264 level.", true},
    {"StandardLevelNotOffered", 0, true, [](R r) { r.level_id = 52; }, [](R r) { r.level_id = 20; },
     "Level 5.2 is not one of the levels offered.", true},
    {"BaselineBFrames", 0, true,
     [](R r) {
         // A delay of 2 means one B-frame and a delay of 1 means none. Two reference frames are
         // set in both changes, because B-frames need at least two and that rule would otherwise
         // report as well.
         r.reordering_delay = 2;
         r.num_reference_frames = 2;
     },
     [](R r) {
         r.reordering_delay = 1;
         r.num_reference_frames = 2;
     },
     "does not allow B-frames", true},
    {"BaselineCabac", 0, true, [](R r) { r.entropy_coding_mode = 1; }, [](R r) { r.entropy_coding_mode = 0; },
     "does not allow CABAC", true},
    {"BaselineInterlace", 0, true,
     [](R r) {
         // Level 2.1 is set in both changes, since level 2.0 would refuse interlaced coding on its
         // own and blur which rule spoke.
         r.interlace_mode = 2;
         r.level_id = 21;
     },
     [](R r) { r.level_id = 21; }, "does not allow interlaced coding", true},
    {"BaselineWeightedPrediction", 0, true, [](R r) { r.me_weighted_p_mode = 1; },
     [](R r) { r.me_weighted_p_mode = 0; }, "does not allow weighted prediction", true},
    {"MainChroma422", 2, true, [](R r) { r.chroma_format = 3; }, [](R r) { r.chroma_format = 2; },
     "Profile Main does not allow chroma format 4:2:2.", true},
    {"High422Chroma444", 19, true, [](R r) { r.chroma_format = 4; }, [](R r) { r.chroma_format = 3; },
     "Profile High422 does not allow chroma format 4:4:4.", true},
    {"HighTenBits", 5, true, [](R r) { r.bit_depth_luma = 10; },
     [](R r) {
         // Profile 4 accepts ten-bit samples, which the preset's High profile does not.
         r.profile_id = 4;
         r.bit_depth_luma = 10;
         r.bit_depth_chroma = 10;
     },
     "allows at most 8-bit samples", true},
    {"HeightFor420Interlaced", 2, true, [](R r) { r.def_vertical_size = 574; },
     [](R r) { r.def_vertical_size = 572; },
     "is not a multiple of 4, as the chroma format and interlaced coding need", true},
    {"HeightFor420Progressive", 5, true, [](R r) { r.def_vertical_size = 1079; },
     [](R r) { r.def_vertical_size = 1078; },
     "height 1079 is not a multiple of 2, as the chroma format needs.", true},
    {"WidthFor420", 2, true, [](R r) { r.def_horizontal_size = 719; },
     [](R r) { r.def_horizontal_size = 718; }, "width 719 is not a multiple of 2", true},
    {"QuantizerOrder", 0, true,
     [](R r) {
         // Mode 1 is constant quantizer, which brings the quantizers into use. The limits cross by
         // a single step, 30 over 29.
         r.bit_rate_mode = 1;
         r.min_quant = 30;
         r.max_quant = 29;
     },
     [](R r) {
         r.bit_rate_mode = 1;
         r.min_quant = 20;
         // The preset's B quantizer is 24, so a maximum of 24 just contains it; a lower one would
         // bring a warning about quantizers outside the limits.
         r.max_quant = 24;
     },
     "the minimum not above the maximum", true},
    {"QuantizerRange", 0, true,
     [](R r) {
         r.bit_rate_mode = 1;
         // One step past 51, the top of the range; the other change sits on 51 itself.
         r.quant_pB = 52;
         r.max_quant = 51;
     },
     [](R r) {
         r.bit_rate_mode = 1;
         r.quant_pB = 51;
     },
     "must lie within 0 to 51", true},
    {"QuantizersOutsideLimits", 0, true,
     [](R r) {
         r.bit_rate_mode = 3;
         // One below the preset's B quantizer of 24. The encoder can bring the value within the
         // limits, so this is a warning and the check still returns 0.
         r.max_quant = 23;
     },
     [](R r) {
         r.bit_rate_mode = 3;
         r.max_quant = 24;
     },
     "The B quantizer 24 lies outside the minimum and maximum quantizer, 2 to 23", false},
    {"TargetAboveMaximum", 2, true, [](R r) { r.bit_rate = 8000001; }, [](R r) { r.bit_rate = 8000000; },
     "is above the maximum bit rate", true},
    {"MaximumRatePositive", 2, true,
     [](R r) {
         r.bit_rate = 1000;
         r.max_bit_rate = 0;
     },
     [](R r) { r.bit_rate = 1000000; }, "Maximum bit rate of 0 kbit/s must be above 0.", true},
    {"MaximumRateNegative", 8, false, [](R r) { r.max_bit_rate = -5; }, [](R) {},
     "Maximum bit rate of -0.005 kbit/s must be above 0.", true},
    // The floor of 0.01 bits per pixel: 622 kbit/s at 1920 x 1080 and 29.97 fps.
    {"TargetBelowWatchable", 8, false, [](R r) { r.bit_rate = 16; }, [](R r) { r.bit_rate = 622000; },
     "0.016 kbit/s is 0.0000003 bits per pixel at 1920 x 1080, 29.97 fps; at least 622 kbit/s (0.01 bits per "
     "pixel) are needed for a watchable picture.",
     false},
    {"ConstantRateBelowWatchable", 0, true, [](R r) { r.bit_rate = 25000; }, [](R r) { r.bit_rate = 25400; },
     "25 kbit/s is 0.0098643 bits per pixel at 352 x 288, 25 fps; at least 26 kbit/s", false},
    {"BufferForRateControl", 2, true, [](R r) { r.bit_rate_buffer_size = 0; }, [](R) {},
     "Buffer size 0 must be above 0 for a constant or variable bit rate.", true},
    {"VbvPercentAbove100", 2, true,
     [](R r) {
         // Units of 0 count the buffer level in percent, so the range is 0 to 100 whatever the
         // buffer size. The target level stays at 50, which leaves only the initial level at
         // fault.
         r.vbv_buffer_units = 0;
         r.bit_rate_buffer_size = 1000000;
         r.vbv_buffer_fullness = 101;
         r.vbv_buffer_fullness_trg = 50;
     },
     [](R r) {
         r.vbv_buffer_units = 0;
         r.bit_rate_buffer_size = 1000000;
         r.vbv_buffer_fullness = 100;
         r.vbv_buffer_fullness_trg = 50;
     },
     "Initial buffer level 101 is outside the buffer (0 to 100", true},
    {"VbvBitsAboveBuffer", 2, true, [](R r) { r.vbv_buffer_fullness_trg = r.bit_rate_buffer_size + 1; },
     [](R r) { r.vbv_buffer_fullness_trg = r.bit_rate_buffer_size; }, "Target buffer level", true},
    {"VbvTicksAboveBuffer", 2, true,
     [](R r) {
         // In units of 2 this preset's buffer spans 0 to 90000, so 90001 is the first value
         // outside and 90000 the last one inside. The target of 0 is valid in any unit.
         r.vbv_buffer_units = 2;
         r.vbv_buffer_fullness = 90001;
         r.vbv_buffer_fullness_trg = 0;
     },
     [](R r) {
         r.vbv_buffer_units = 2;
         r.vbv_buffer_fullness = 90000;
         r.vbv_buffer_fullness_trg = 0;
     },
     "(0 to 90000 in these units)", true},
    {"BFramesNeedTwoReferences", 2, true, [](R r) { r.num_reference_frames = 1; },
     [](R r) { r.num_reference_frames = 2; }, "need at least 2 reference frames", true},
    {"BFramesAgainstInterval", 2, true, [](R r) { r.idr_interval = 2; }, [](R r) { r.idr_interval = 3; },
     "do not fit an I-frame interval", true},
    {"ReorderingDelayRange", 2, true, [](R r) { r.reordering_delay = 5; },
     [](R r) {
         // The largest delay allowed, giving three B-frames. The interval moves with it, because
         // B-frames must fit between I-frames: 13 pictures hold one I-frame and three groups of
         // three B-frames and a P-frame, 1 + 3 * 4.
         r.reordering_delay = 4;
         r.idr_interval = 13;
     },
     "Reordering delay 5", true},
    {"SlicesAboveRows", 2, true,
     [](R r) {
         // The preset's picture has 18 rows of macroblocks and a slice needs at least one, so 19
         // is one too many.
         r.slice_arg = 19;
         // Mode 1 says several slices per picture, which agrees with the count and avoids the
         // warning about a mismatch.
         r.slice_mode = 1;
     },
     [](R r) {
         r.slice_arg = 18;
         r.slice_mode = 1;
     },
     "19 slices per picture are set; a picture has 18 rows of macroblocks", true},
    {"ThreadsRange", 2, true, [](R r) { r.num_threads = 17; }, [](R r) { r.num_threads = 16; },
     "Thread count 17", true},
    {"FrameRatePositive", 2, true, [](R r) { r.frame_rate = 0; }, [](R r) { r.frame_rate = 25; },
     "Frame rate 0.000 must be above 0", true},
    {"SliceModeMismatch", 2, true, [](R r) { r.slice_arg = 2; },
     [](R r) {
         // The count is the same as in the breaking change; only the mode now agrees with it.
         r.slice_arg = 2;
         r.slice_mode = 1;
     },
     "The slice mode says one slice per picture, but 2 slices are set; the slice count is used.", false},
    {"SliceModeSeveralForOne", 2, true, [](R r) { r.slice_mode = 1; }, [](R r) { r.slice_mode = 0; },
     "The slice mode says several slices per picture, but 1 is set; the slice count is used.", false},
    {"SliceModeUnknown", 2, true, [](R r) { r.slice_mode = 7; }, [](R r) { r.slice_mode = 0; },
     "Unknown slice mode 7 (0 one slice per picture, 1 several); the slice count is used.", false},
    {"BluRayRate", 8, true, [](R r) { r.max_bit_rate = 40000001; }, [](R r) { r.max_bit_rate = 40000000; },
     "Blu-ray allows at most 40000 kbit/s", true},
    {"BluRayGop", 8, false, [](R r) { r.idr_interval = 31; }, [](R r) { r.idr_interval = 30; },
     "Blu-ray allows at most 30 pictures between I-frames", true},
    // Blu-ray's three B-frames are the most any reordering delay gives; an intra format allows none.
    {"FormatBFrames", 17, true, [](R r) { r.reordering_delay = 2; }, [](R r) { r.reordering_delay = 1; },
     "Intra High 10 allows at most 0 B-frames; 1 are set.", true},
    {"BluRaySlices", 8, true, [](R r) { r.slice_arg = 3; }, [](R r) { r.slice_arg = 4; },
     "needs at least 4 slices", true},
    {"BluRayDelimiters", 8, true, [](R r) { r.write_au_delimiters = 0; },
     [](R r) { r.write_au_delimiters = 1; }, "needs access unit delimiters", true},
    {"BluRayProgressive25", 8, true, [](R r) { r.interlace_mode = 0; }, [](R r) { r.interlace_mode = 2; },
     "does not allow 1920 x 1080 progressive pictures at 25.000", true},
    {"BluRayInterlaced720", 8, true,
     [](R r) {
         // Size and rate are the same in both changes. The preset is interlaced, so the
         // progressive mode set in the second one is the whole difference.
         r.def_horizontal_size = 1280;
         r.def_vertical_size = 720;
         r.frame_rate = 50;
     },
     [](R r) {
         r.def_horizontal_size = 1280;
         r.def_vertical_size = 720;
         r.frame_rate = 50;
         r.interlace_mode = 0;
     },
     "Blu-ray does not allow 1280 x 720 interlaced pictures at 50.000 fps.", true},
    {"HdDvdNoProgressive50", 7, true,
     [](R r) {
         // The meeting change repeats size and mode but keeps the preset's own frame rate, which
         // shows that 50 fps is what the format refuses.
         r.def_horizontal_size = 1280;
         r.def_vertical_size = 720;
         r.interlace_mode = 0;
         r.frame_rate = 50;
     },
     [](R r) {
         r.def_horizontal_size = 1280;
         r.def_vertical_size = 720;
         r.interlace_mode = 0;
     },
     "HD DVD does not allow 1280 x 720 progressive pictures at 50.000 fps.", true},
    {"HdDvdNoInterlacedFilm", 7, false, [](R r) { r.frame_rate = 24000.0 / 1001; },
     [](R r) {
         // The film rate stays and only the interlacing goes: HD DVD takes 23.976 fps at this size
         // as progressive pictures.
         r.frame_rate = 24000.0 / 1001;
         r.interlace_mode = 0;
     },
     "HD DVD does not allow 1920 x 1080 interlaced pictures at 23.976 fps.", true},
    {"BluRayAnamorphic30OnlyInterlaced", 9, true,
     [](R r) {
         // The preset is interlaced, and the meeting change keeps that at the same 30 fps.
         r.frame_rate = 30;
         r.interlace_mode = 0;
     },
     [](R r) { r.frame_rate = 30; },
     "Blu-ray (HDMV) does not allow 1440 x 1080 progressive pictures at 30.000 fps.", true},
    {"BluRay30OnlyTopFieldFirst", 8, true,
     [](R r) {
         r.frame_rate = 30;
         // Field order 1 puts the bottom field first and 0 the top field, the order Blu-ray asks
         // for at this rate.
         r.field_order = 1;
     },
     [](R r) {
         r.frame_rate = 30;
         r.field_order = 0;
     },
     "Blu-ray allows 1920 x 1080 interlaced pictures at 30.000 fps only with the top field first.", true},
    {"BluRay480FilmOnlyWithPulldown", 8, false,
     [](R r) {
         r.def_horizontal_size = 720;
         r.def_vertical_size = 480;
         r.interlace_mode = 0;
         r.frame_rate = 24000.0 / 1001;
         // About one second of pictures at film rate. It is set in both changes, so they differ in
         // the pulldown flag alone.
         r.idr_interval = 24;
     },
     [](R r) {
         r.def_horizontal_size = 720;
         r.def_vertical_size = 480;
         r.interlace_mode = 0;
         r.frame_rate = 24000.0 / 1001;
         r.idr_interval = 24;
         // One of the two pulldowns the message names; with it the same record passes.
         r.video_pulldown_flag = 2;
     },
     "Blu-ray allows 720 x 480 pictures at 23.976 fps only with 2:3 or 3:2 pulldown.", true},
    {"BluRayProfileOfTwo", 8, true, [](R r) { r.profile_id = 2; }, [](R r) { r.profile_id = 1; },
     "Blu-ray needs profile Main or High; profile Extended is set.", true},
    {"PspProfileOfOne", 10, true, [](R r) { r.profile_id = 3; }, [](R r) { r.profile_id = 1; },
     "PSP needs profile Main; profile High is set.", true},
    {"PspReferencesAtItsLowerLevel", 10, true, [](R r) { r.num_reference_frames = 3; },
     [](R r) { r.num_reference_frames = 2; },
     "PSP allows at most 2 reference frames at 240 lines; 3 are set.", true},
    {"PspReferencesAtLevel3", 20, false,
     [](R r) {
         // 480 x 272 is 30 x 17 = 510 macroblocks, for which level 3 itself would allow far more
         // than four references. The limit of 3 is therefore the format's own.
         r.level_id = 30;
         r.num_reference_frames = 4;
     },
     [](R r) {
         r.level_id = 30;
         r.num_reference_frames = 3;
     },
     "PSP 480x272 allows at most 3 reference frames at 272 lines; 4 are set.", true},
    {"IntraClassConstantBitRate", 18, true,
     [](R r) {
         // Mode 2 is variable bit rate. The maximum is made equal to the target, so the rates look
         // constant and the mode alone breaks the rule.
         r.bit_rate_mode = 2;
         r.max_bit_rate = r.bit_rate;
     },
     [](R r) { r.bit_rate_mode = 0; }, "Intra class 50 needs a constant bit rate.", true},
    {"IntraClassGop", 18, true, [](R r) { r.idr_interval = 2; }, [](R r) { r.idr_interval = 1; },
     "is intra-only", true},
    {"IpodBitRate", 13, false, [](R r) { r.max_bit_rate = 768001; }, [](R r) { r.max_bit_rate = 768000; },
     "iPod allows at most 768 kbit/s", true},
    {"WebVideoRateIsAWarning", 23, true,
     [](R r) {
         // Target and maximum rise together, since a target above the maximum would be an error
         // and the check would return 1 instead of the 0 expected for a warning.
         r.bit_rate = 400001;
         r.max_bit_rate = 400001;
     },
     [](R r) { r.bit_rate = 400000; }, "allows at most 400 kbit/s", false},
};

// The summary: one line per topic, every word of it inside the line's format.
TEST_F(EncoderLibrary, SummaryNamesStructureAndRateControlEachInItsOwnLine) {
    struct SummaryCase {
        // 0 is progressive, 1 interlaced and 2 MBAFF.
        int interlaceMode;
        // 0 is a constant bit rate, 1 a constant quantizer, 2 a variable bit rate and 3 an average
        // quantizer; 9 is unknown.
        int bitRateMode;
        std::vector<std::string> informations;
    };
    const SummaryCase cases[] = {
        {0,
         0,
         {"Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.", "Picture structure: progressive.",
          "Rate control: constant bit rate at 8000 kbit/s."}},
        {1,
         2,
         {"Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.", "Picture structure: interlaced.",
          "Rate control: variable bit rate at 8000 kbit/s, peak 12000 kbit/s."}},
        {2,
         1,
         {"Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.", "Picture structure: MBAFF.",
          "Rate control: constant quantizer, I 20, P 22, B 24."}},
        {0,
         3,
         {"Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.", "Picture structure: progressive.",
          "Rate control: average quantizer, I 20, P 22, B 24."}},
        // An unknown mode is an error of its own and gets no rate control line.
        {0,
         9,
         {"Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.",
          "Picture structure: progressive."}},
    };
    for (const auto& c : cases) {
        AVCEncoderSettings r = preset(5, true);
        // Level, rates and quantizers are fixed here, so the expected lines do not move when the
        // preset's defaults change. Each quantizer gets its own value, which would expose two of
        // them being swapped in the line.
        r.level_id = 41;
        r.interlace_mode = c.interlaceMode;
        r.bit_rate_mode = c.bitRateMode;
        r.bit_rate = 8000000;
        // Differs from the target so that the peak can be told apart; it may appear only in the
        // line for a variable bit rate.
        r.max_bit_rate = 12000000;
        r.quant_pI = 20;
        r.quant_pP = 22;
        r.quant_pB = 24;
        // The result is ignored on purpose, because the case with the unknown mode is an error and
        // must still give its first two lines.
        check(r);
        // Compares the whole list, so the order, the number and the full text of the lines all
        // count.
        EXPECT_EQ(messages_.informations, c.informations) << c.interlaceMode << ", " << c.bitRateMode << "\n"
                                                          << joined(messages_.informations);
    }
}

// Messages name settings as the dialog's lists show them, name only the values at fault, and give every
// rate in kbit/s with the decimals that keep an exceeded limit from reading as met.
TEST_F(EncoderLibrary, MessagesNameWhatTheDialogShowsAndOnlyWhatIsWrong) {
    struct Case {
        const char* name;
        int presetId;
        std::function<void(R)> change;
        // A pointer to member, so each case can say which of the three lists its line belongs in.
        std::vector<std::string> Messages::*lines;
        const char* line;   // the whole line expected
        // Looked for among errors and warnings, not informations.
        const char* absent; // a piece no line may hold; null for none
    };
    const Case cases[] = {
        {"quantizers outside the limits", 0,
         [](R r) {
             // The preset's B quantizer of 24 lies just above these limits, while its P quantizer
             // lies within them and so must not be mentioned.
             r.bit_rate_mode = 3;
             r.min_quant = 21;
             r.max_quant = 23;
         },
         &Messages::warnings,
         "The B quantizer 24 lies outside the minimum and maximum quantizer, 21 to 23, and will be brought "
         "within "
         "them.",
         "The P quantizer"},
        {"a quantizer outside 0 to 51", 0,
         [](R r) {
             r.bit_rate_mode = 1;
             // Below 0 is also below any minimum, so two rules could speak. Only the range error
             // may; the warning about the limits would promise a correction that an invalid value
             // does not get.
             r.quant_pI = -1;
         },
         &Messages::errors, "The I quantizer -1 must lie within 0 to 51.", "The I quantizer -1 lies outside"},
        {"format chroma by name", 19, [](R r) { r.chroma_format = 2; }, &Messages::errors,
         "Intra class 100 needs chroma format 4:2:2; 4:2:0 is set.", nullptr},
        {"format entropy coding by name", 18, [](R r) { r.entropy_coding_mode = 0; }, &Messages::errors,
         "Intra class 50 needs CABAC entropy coding; CAVLC is set.", nullptr},
        {"target above maximum in kbit/s", 2, [](R r) { r.bit_rate = 8000001; }, &Messages::errors,
         "Target bit rate of 8000.001 kbit/s is above the maximum bit rate of 8000 kbit/s.", nullptr},
        {"format rate one bit above", 8, [](R r) { r.max_bit_rate = 40000001; }, &Messages::errors,
         "Blu-ray allows at most 40000 kbit/s; the stream peaks at 40000.001 kbit/s.", nullptr},
        {"format frame rate a little above", 13,
         [](R r) {
             // Rounded to three decimals this would read 30.000 and seem to meet the limit of 30.
             // An exceeded value is therefore rounded up, to 30.001.
             r.frame_rate = 30.0004;
             r.num_units_in_tick = 0;
         },
         &Messages::errors, "iPod allows at most 30 fps; 30.001 fps is set.", nullptr},
        {"a format's picture rate exactly", 8,
         [](R r) {
             // Close to 25 but not equal to it, and the format must not take it for the allowed
             // rate.
             r.frame_rate = 25.005;
             r.num_units_in_tick = 0;
         },
         &Messages::errors, "Blu-ray does not allow 1920 x 1080 interlaced pictures at 25.005 fps.", nullptr},
        {"a typed 29.97 is the NTSC rate", 8,
         [](R r) {
             // The exact NTSC rate is 30000 / 1001 = 29.97003, so a typed 29.97 differs slightly
             // and still has to count as that rate.
             r.frame_rate = 29.97;
             r.num_units_in_tick = 0;
         },
         &Messages::informations, "Stream: High profile at level 4.1, 1920 x 1080 at 29.970 fps.",
         "does not allow"},
        {"no slices", 2, [](R r) { r.slice_arg = 0; }, &Messages::errors,
         "At least 1 slice per picture is needed; 0 is set.", "rows of macroblocks"},
        {"timing of another rate", 5,
         [](R r) {
             // 60000 / (2 * 1001) gives 29.97 fps against the preset's 25. Both are printed with
             // four decimals.
             r.time_scale = 60000;
             r.num_units_in_tick = 1001;
         },
         &Messages::warnings,
         "Timing information gives 29.9700 fps, not the frame rate 25.0000 fps; the frame rate is used.",
         nullptr},
    };
    for (const auto& c : cases) {
        AVCEncoderSettings r = preset(c.presetId, true);
        c.change(r);
        check(r);
        // The member access in c.lines binds tighter than the .* operator, so no parentheses are
        // needed.
        const auto& lines = messages_.*c.lines;
        // Matches a complete line, unlike contains(), which accepts any piece of one.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.name << "\n"
                                                                              << joined(lines);
        if (c.absent) {
            EXPECT_FALSE(contains(messages_.errors, c.absent) || contains(messages_.warnings, c.absent))
                << c.name << "\n"
                << joined(messages_.errors) << joined(messages_.warnings);
        }
    }
}

// Under a pulldown the timing counts the pictures as shown: film at 23.976 with 2:3 is timed as 29.97, and
// that timing agrees with the rate; the same timing without the pulldown does not.
TEST_F(EncoderLibrary, TimingAgreesWithTheRateAPulldownShows) {
    AVCEncoderSettings r = preset(5, false);
    // 2:3 pulldown shows four film frames as ten fields, which is five frames, so 23.976 * 5 / 4 =
    // 29.97. The timing below says the same: 60000 / 2002.
    r.frame_rate = 24000.0 / 1001;
    r.num_units_in_tick = 1001;
    r.time_scale = 60000;
    r.video_pulldown_flag = 1;
    check(r);
    EXPECT_FALSE(contains(messages_.warnings, "Timing information gives")) << joined(messages_.warnings);
    // The same record with nothing but the pulldown removed: 29.97 now stands against 23.976 and
    // the warning must come.
    r.video_pulldown_flag = 0;
    check(r);
    EXPECT_TRUE(
        contains(messages_.warnings, "Timing information gives 29.9700 fps, not the frame rate 23.9760 fps"))
        << joined(messages_.warnings);
}

// Frame rates far outside the usual ones, with and without timing: the exact level arithmetic takes
// every double, and only the frame rate's own rule refuses those out of range.
TEST_F(EncoderLibrary, AnyFrameRateIsCheckedWithoutFault) {
    // The list holds the smallest positive double (5e-324), values that are not finite, and both
    // sides of the upper limit: 300 is still allowed and 300.0000001 is not.
    const double rates[] = {0.0005,
                            1e-300,
                            5e-324,
                            -1,
                            0,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            1e308,
                            300,
                            300.0000001};
    for (const double rate : rates)
        for (const int ticks : {0, 1001}) {
            AVCEncoderSettings r = preset(5, true);
            r.frame_rate = rate;
            r.num_units_in_tick = ticks;
            // Without ticks the time scale is zero as well, so the record has no timing at all;
            // otherwise the timing gives 29.97 fps, which matches none of these rates.
            r.time_scale = ticks == 0 ? 0 : 60000;
            check(r);
            // Any comparison with NaN is false, so it counts as out of range without a case of its
            // own.
            const bool inRange = rate > 0 && rate <= 300;
            // Only this one message is tested. A rate within range may still break other rules,
            // and the result of the check is not looked at.
            EXPECT_EQ(contains(messages_.errors, "must be above 0 and at most 300."), !inRange)
                << rate << "\n"
                << joined(messages_.errors);
        }
}

// An unknown profile or level is reported by its id alone: no rule names it by an English stand-in.
TEST_F(EncoderLibrary, UnknownProfileAndLevelAreNotNamed) {
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs a single one.
    for (const auto& change : {+[](R r) { r.profile_id = 99; }, +[](R r) { r.level_id = 99; }}) {
        AVCEncoderSettings r = preset(8, true);
        change(r);
        EXPECT_EQ(check(r), 1);
        // All three lists are searched, since the summary lines name profile and level too.
        const std::string all =
            joined(messages_.errors) + joined(messages_.warnings) + joined(messages_.informations);
        EXPECT_EQ(all.find("unknown"), std::string::npos) << all;
        // Two spaces in a row are what an empty name would leave behind in a message; the level is
        // tested the same way below.
        EXPECT_EQ(all.find("profile  "), std::string::npos) << all;
        EXPECT_EQ(all.find("level  "), std::string::npos) << all;
    }
}

// Creates one test per row, with names such as Rules/RuleCases.BreakingReports/BluRayGop, so a
// single rule can be picked with a filter. A row added to the table needs no further registration.
INSTANTIATE_TEST_SUITE_P(Rules, RuleCases, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

} // namespace
