// SPDX-License-Identifier: MIT
// avcconfig verify on streams the project did not make: what it prints, its verdict and its exit status,
// with and without a config, for raw and muxed streams and for bad input.

#include "StreamFiles.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using qv::testing::ProgramResult;
using qv::testing::streamPath;

// Runs the avcconfig program and checks its exit status and text. The verify command reads a
// stream, prints the settings it shows and gives a verdict, alone, against a format or against a
// config; 0 means that it passed, 1 that the stream failed or could not be used, and 2 that the
// command line is wrong. The tests share the program runner, a lookup of printed keys and a
// scratch folder. The config tests work in steps that depend on each other: new makes a config,
// set or encode uses it, and verify compares.
class VerifyTest : public ::testing::Test {
protected:
    ProgramResult avcconfig(const std::vector<std::string>& arguments) {
        // Static, so the path is put together once for all tests.
        static const std::string kProgram =
            std::string(QV_BIN_DIR) + "/" + qv::testing::programFile("avcconfig");
        return qv::testing::runProgram(kProgram, arguments, scratch_);
    }
    // The value show prints for `key` in `output`, or "" when it has no line of the key.
    static std::string valueOf(const std::string& output, const std::string& key) {
        // The pattern is one or more spaces, an equals sign and a space, then the value up to the
        // next space or line end. The key must start its line, so bit_rate does not match inside
        // max_bit_rate. Keys go into the pattern unescaped, which is fine for letters, digits and
        // underscores.
        const std::regex line("(^|\n)" + key + " += ([^ \n]+)");
        std::smatch match;
        return std::regex_search(output, match, line) ? match[2].str() : "";
    }

    // GoogleTest makes a new fixture object for each test, so each has a folder object of its own.
    qv::testing::TempFolder scratch_;
};

TEST_F(VerifyTest, ABlurayLikeStreamPassesTheFormat) {
    const auto result = avcconfig({"verify", streamPath("bluray-like.264"), "--format", "H264_BD"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // Values are compared as text, so 23.9760239760, which is 24000/1001, must match in every
    // digit. Samples of 4:3 widen 1440 to 1920, a 16:9 picture. The empty value means that no
    // value may be printed for that key.
    const std::pair<const char*, const char*> expected[] = {
        {"profile_id", "3"},
        {"level_id", "41"},
        {"def_horizontal_size", "1440"},
        {"def_vertical_size", "1080"},
        {"sar_width", "4"},
        {"sar_height", "3"},
        {"frame_rate", "23.9760239760"},
        {"slice_arg", "4"},
        {"reordering_delay", "4"},
        {"b_slice_pyramid", "1"},
        {"write_au_delimiters", "1"},
        {"hrd_maintain", "1"},
        {"max_bit_rate", "40000000"},
        {"bit_rate_buffer_size", "30000000"},
        {"vbv_buffer_units", ""},
        {"idr_interval", "24"},
        {"enable_intra_8x8", "1"},
        {"entropy_coding_mode", "1"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(valueOf(result.out, key), value) << key << "\n" << result.out;
    EXPECT_NE(result.out.find("video_type 8, H264_BD"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("verify: the stream passes the check"), std::string::npos) << result.out;
}

TEST_F(VerifyTest, AStreamBeyondItsLevelFails) {
    const auto result = avcconfig({"verify", streamPath("over-level.264")});
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    // The limit is the level's frame size in macroblocks: 1620 is 45 by 36, or 720 by 576 samples.
    EXPECT_NE(result.out.find("level 3.0 allows at most 1620"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("verify: the stream does not pass"), std::string::npos) << result.out;
}

TEST_F(VerifyTest, AMuxedStreamReadsAsItsRawStream) {
    // The raw stream's own output is the measure, so the container alone can make a difference.
    const auto raw = avcconfig({"verify", streamPath("high-8x8.264")});
    const auto muxed = avcconfig({"verify", streamPath("high-8x8.mp4")});
    EXPECT_EQ(muxed.status, raw.status) << muxed.out << muxed.err;
    for (const char* key : {"profile_id", "level_id", "def_horizontal_size", "frame_rate", "reordering_delay",
                            "b_slice_pyramid", "entropy_coding_mode", "num_reference_frames"})
        EXPECT_EQ(valueOf(muxed.out, key), valueOf(raw.out, key)) << key << "\n" << muxed.out;
    const auto ts = avcconfig({"verify", streamPath("mbaff-tff.ts")});
    // The container's name in the output shows that the file was read as a transport stream.
    EXPECT_NE(ts.out.find("(mpegts)"), std::string::npos) << ts.out << ts.err;
    EXPECT_EQ(valueOf(ts.out, "interlace_mode"), "2");
    EXPECT_EQ(valueOf(ts.out, "field_order"), "0");
}

TEST_F(VerifyTest, SoftPulldownShowsAsThePulldownKey) {
    const auto result = avcconfig({"verify", streamPath("pulldown.264")});
    EXPECT_EQ(valueOf(result.out, "video_pulldown_flag"), "1") << result.out << result.err;
    EXPECT_EQ(valueOf(result.out, "field_order"), "0") << result.out;
    // The repeated fields are only signalled, so the interlace mode stays 0, unlike the 2 of the
    // MBAFF stream above.
    EXPECT_EQ(valueOf(result.out, "interlace_mode"), "0") << result.out;
}

// Against a config: every difference is listed, the encoder library's substitutions apart; a config set
// to the stream's values matches.
TEST_F(VerifyTest, DifferencesFromAConfigCountButSubstitutionsDoNot) {
    const std::string config = scratch_.file("baseline.cfg");
    // An ASSERT, as everything after it needs the config file.
    ASSERT_EQ(avcconfig({"new", config, "--preset", "H264_BASELINE"}).status, 0);
    const auto first = avcconfig({"verify", streamPath("hrd-cbr.264"), config});
    EXPECT_EQ(first.status, 1) << first.out << first.err;
    // Group 1 is the key, group 2 the stream's value up to the comma, and group 4 the remark in
    // brackets, if there is one. A line that begins "def_horizontal_size: the stream has 64,"
    // gives the assignment def_horizontal_size=64.
    const std::regex difference(
        R"(\n  ([a-z_0-9]+): the stream has ([^,]+), the config [^\n(]+(\(([^\n]*)\))?)");
    std::vector<std::string> assignments;
    bool substitutionSeen = false;
    for (std::sregex_iterator it(first.out.begin(), first.out.end(), difference), end; it != end; ++it) {
        // A remark in brackets marks a substitution by the encoder library. These are noted but
        // not set in the config, and the second verify must pass in spite of them.
        if ((*it)[4].matched) {
            substitutionSeen = true;
            continue;
        }
        assignments.push_back((*it)[1].str() + "=" + (*it)[2].str());
    }
    EXPECT_TRUE(substitutionSeen) << first.out; // x264 chooses the frame number's size itself
    // With no assignments, the set command below would change nothing and the second verify would
    // prove nothing.
    ASSERT_FALSE(assignments.empty()) << first.out;
    EXPECT_NE(first.out.find("def_horizontal_size: the stream has 64"), std::string::npos) << first.out;
    // All values go into one set command, so the config is changed in a single step.
    std::vector<std::string> set = {"set", config};
    set.insert(set.end(), assignments.begin(), assignments.end());
    // Saved, but the check finds the preset's initial buffer level above the stream's smaller buffer.
    ASSERT_EQ(avcconfig(set).status, 3);
    const auto second = avcconfig({"verify", streamPath("hrd-cbr.264"), config});
    EXPECT_EQ(second.status, 0) << second.out << second.err;
    // The colon and space before the 0 keep a count such as 10 from matching.
    EXPECT_NE(second.out.find(": 0 differences"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("the stream matches the config and passes the check"), std::string::npos);
}

TEST_F(VerifyTest, BadInputIsSaidAndFails) {
    struct Row {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    };
    // Status 2 is for mistakes on the command line, 1 for files that are missing or hold nothing
    // usable. Rows about other arguments use cropped.264, a valid stream, so that the stream can't
    // cause the failure.
    const Row rows[] = {
        {{"verify"}, 2, "STREAM is missing"},
        {{"verify", streamPath("cropped.264"), "a.cfg", "b.cfg"}, 2, "unexpected argument"},
        {{"verify", streamPath("cropped.264"), "--format", "H264_NONE"}, 2, "unknown format"},
        {{"verify", streamPath("none.264")}, 1, "no such file"},
        {{"verify", streamPath("junk.264")}, 1, "no H.264 picture found"},
        {{"verify", streamPath("cut.264")}, 1, "no H.264 picture found"},
        {{"verify", streamPath("audio-only.mp2")}, 1, "no video stream"},
        {{"verify", streamPath("mpeg2.ts")}, 1, "not H.264"},
        {{"verify", streamPath("cropped.264"), streamPath("none.cfg")}, 1, "no such file"},
    };
    for (const auto& row : rows) {
        const auto result = avcconfig(row.arguments);
        EXPECT_EQ(result.status, row.status) << row.says << "\n" << result.err;
        // The reason is looked for in the error output, not in the normal output.
        EXPECT_NE(result.err.find(row.says), std::string::npos) << result.err;
    }
}

} // namespace

// What the encoder library codes from a preset verifies against the preset's config: no difference
// beyond its substitutions, and the check passes. (The half-rate 1SEG variant writes its tick reduced,
// 1001/30000 for the record's 2002/60000: the same tick.)
class PresetRoundTrip : public VerifyTest,
                        public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// Three commands in a row: new writes the config, encode codes a test pattern with it, and verify
// reads the result against the same config. The first two are asserted, because without their
// files the verify step would fail for another reason.
TEST_P(PresetRoundTrip, EncodedPatternMatchesItsConfig) {
    const auto [preset, pal] = GetParam();
    const std::string config = scratch_.file("preset.cfg");
    const std::string stream = scratch_.file("pattern.264");
    std::vector<std::string> make = {"new", config, "--preset", preset};
    // The flag is added only for PAL rows; without it the preset is made in its default form.
    if (pal)
        make.push_back("--pal");
    ASSERT_EQ(avcconfig(make).status, 0);
    const auto encoded = avcconfig({"encode", config, "-o", stream, "--pattern", "1", "--quiet"});
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    const auto result = avcconfig({"verify", stream, config});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find(": 0 differences"), std::string::npos) << result.out;
}

// Each pair is a preset and whether to make it for PAL.
INSTANTIATE_TEST_SUITE_P(Presets, PresetRoundTrip,
                         ::testing::Values(std::pair{"H264_BD", false}, std::pair{"H264_AVCHD", true},
                                           std::pair{"H264_1SEG", false}, std::pair{"H264_iPOD", false},
                                           std::pair{"H264_HIGH", true}),
                         [](const auto& param) {
                             // Names the tests after preset and standard, such as H264_BD_ntsc,
                             // instead of a bare index. GoogleTest needs these names unique and
                             // made of letters, digits and underscores, so a new row must not
                             // repeat a pair.
                             return std::string(param.param.first) + (param.param.second ? "_pal" : "_ntsc");
                         });
