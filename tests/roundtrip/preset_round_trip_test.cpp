// SPDX-License-Identifier: MIT
// Every preset in both its NTSC and PAL variant, through the command line: one second encoded, then verify
// finds the config in the stream (substitutions apart) and passes its check, x264 has nothing to warn
// about, and ffprobe, which shares no code with the reader, reads the same profile, level, size, rate
// and field order.

#include "importer/Ffprobe.h"
#include "roundtrip/RoundTrip.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

using qv::testing::RoundTrip;

// The presets as `avcconfig presets` lists them (a test below holds the two lists equal).
const std::vector<std::string> kPresets = {
    "H264_BASELINE",
    "H264_CIF",
    "H264_MAIN",
    "H264_SVCD",
    "H264_D1",
    "H264_HIGH",
    "H264_DVD",
    "H264_HD_DVD",
    "H264_BD",
    "H264_BD_HDMV",
    "H264_PSP",
    "H264_HDTV_720p",
    "H264_HDTV_1080i",
    "H264_iPOD",
    "H264_AVCHD",
    "H264_iPOD_640x480",
    "H264_1SEG",
    "H264_INTRA_HIGH_10",
    "H264_INTRA_CLASS_50",
    "H264_INTRA_CLASS_100",
    "H264_PSP_480x270",
    "H264_PSP_640x480",
    "H264_DIVX",
    "H264_FLASH_LOWRES",
    "H264_FLASH_HIGHRES",
    "H264_LAST_H264_TYPE",
    "H264_HD_DVD_BD_MV",
};

struct Variant {
    std::string preset;
    bool pal;
};

std::vector<Variant> allVariants() {
    std::vector<Variant> variants;
    for (const std::string& preset : kPresets)
        for (const bool pal : {false, true})
            variants.push_back({preset, pal});
    return variants;
}

// ffprobe's profile names for the record's profile_id, without the "Constrained" and "Intra" variants,
// which x264 writes as constraint flags the record has no key for.
const std::map<std::string, std::string> kProfileNames = {
    {"0", "Baseline"}, {"1", "Main"},       {"3", "High"},
    {"4", "High 10"},  {"5", "High 4:2:2"}, {"6", "High 4:4:4 Predictive"},
};

std::string withoutVariant(std::string profile) {
    for (const std::string& variant : {std::string("Constrained "), std::string(" Intra")})
        if (const auto at = profile.find(variant); at != std::string::npos)
            profile.erase(at, variant.size());
    return profile;
}

double fraction(const std::string& rate) {
    const auto slash = rate.find('/');
    return std::strtod(rate.substr(0, slash).c_str(), nullptr) /
           std::strtod(rate.substr(slash + 1).c_str(), nullptr);
}

std::string ffprobeFieldOrder(const std::string& interlaceMode, const std::string& fieldOrder) {
    if (interlaceMode == "0")
        return "progressive";
    return fieldOrder == "0" ? "tt" : "bb";
}

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.preset << (variant.pal ? " --pal" : "");
}

class PresetRoundTrip : public RoundTrip, public ::testing::WithParamInterface<Variant> {};

TEST_P(PresetRoundTrip, StreamIsWhatConfigSays) {
    ASSERT_TRUE(makeConfig(GetParam().preset, GetParam().pal));
    const auto encoded = encode();
    ASSERT_EQ(encoded.status, 0) << encoded.out << encoded.err;
    EXPECT_TRUE(x264Lines(encoded.err).empty()) << encoded.err;

    const auto verified = verify();
    EXPECT_EQ(verified.status, 0) << verified.out << verified.err;
    EXPECT_NE(verified.out.find("0 differences"), std::string::npos) << verified.out;
    EXPECT_EQ(verified.out.find("\nerror: "), std::string::npos) << verified.out;

    const std::string shown = avcconfig({"show", config()}).out;
    const auto probed = qv::testing::ffprobeVideoStream(stream());
    const auto configured = [&](const char* key) { return valueOf(shown, key); };
    ASSERT_TRUE(probed.contains("profile")) << "ffprobe read no video stream from " << stream();
    EXPECT_EQ(withoutVariant(probed.at("profile")), kProfileNames.at(configured("profile_id")));
    EXPECT_EQ(probed.at("level"), configured("level_id"));
    EXPECT_EQ(probed.at("width"), configured("def_horizontal_size"));
    EXPECT_EQ(probed.at("height"), configured("def_vertical_size"));
    EXPECT_NEAR(fraction(probed.at("r_frame_rate")), std::strtod(configured("frame_rate").c_str(), nullptr),
                1e-6);
    EXPECT_EQ(probed.at("field_order"),
              ffprobeFieldOrder(configured("interlace_mode"), configured("field_order")));
}

std::string variantName(const ::testing::TestParamInfo<Variant>& info) {
    return info.param.preset + (info.param.pal ? "_PAL" : "_NTSC");
}

INSTANTIATE_TEST_SUITE_P(Every, PresetRoundTrip, ::testing::ValuesIn(allVariants()), variantName);

// Muxed, the stream reads back the same: the containers keep what the encoder wrote, and what a container
// adds of its own (MPEG-TS's access unit delimiters) is no difference.
TEST_F(RoundTrip, EveryContainerHoldsTheConfig) {
    ASSERT_TRUE(makeConfig("H264_MAIN", true));
    for (const char* suffix : {".mp4", ".mkv", ".ts", ".m2ts"}) {
        const std::string output = file(std::string("stream") + suffix);
        const auto encoded = encode(output);
        ASSERT_EQ(encoded.status, 0) << suffix << "\n" << encoded.err;
        const auto verified = verify(output);
        EXPECT_EQ(verified.status, 0) << suffix << "\n" << verified.out << verified.err;
        EXPECT_NE(verified.out.find("0 differences"), std::string::npos) << suffix << "\n" << verified.out;
    }
}

// The presets' test above finds x264's warnings where encode prints them: a buffer below one frame.
TEST_F(RoundTrip, X264sWarningsAreFoundInTheEncodesMessages) {
    ASSERT_TRUE(makeConfig(
        "H264_CIF", false,
        {"bit_rate_buffer_size=10000", "vbv_buffer_fullness=9000", "vbv_buffer_fullness_trg=5000"}));
    const auto encoded = encode();
    EXPECT_EQ(encoded.status, 0) << encoded.err;
    const auto lines = x264Lines(encoded.err);
    ASSERT_EQ(lines.size(), 1u) << encoded.err;
    EXPECT_TRUE(lines[0].starts_with("warning: x264: VBV buffer size cannot be smaller than one frame"))
        << lines[0];
}

TEST_F(RoundTrip, TheTableHoldsEveryPreset) {
    std::istringstream listed(avcconfig({"presets"}).out);
    std::vector<std::string> names;
    for (std::string line; std::getline(listed, line);)
        names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, kPresets);
}

} // namespace
