// SPDX-License-Identifier: MIT
// Every preset in both variants encodes a second of pictures: no refusal, no warning of x264's own (its
// level warnings above all), and the stream's SPS says the record's profile, level and size. Pictures are
// small where the preset's delivery format leaves the size free.

#include "encoder/EncodingFixture.h"
#include "settings/VideoTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using qv::testing::contains;
using qv::testing::Encoded;
using qv::testing::Encoding;
using qv::testing::joined;
using qv::testing::readSps;

struct Variant {
    qv::settings::VideoType type;
    bool pal;
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.type.name << (variant.pal ? " PAL" : " NTSC");
}

std::vector<Variant> allVariants() {
    std::vector<Variant> variants;
    for (const auto& type : qv::settings::kVideoTypes)
        for (const bool pal : {true, false})
            variants.push_back({type, pal});
    return variants;
}

// profile_idc of each profile_id.
constexpr int kProfileIdc[] = {66, 77, 88, 100, 110, 122, 244};

class PresetEncode : public Encoding, public ::testing::WithParamInterface<Variant> {};

TEST_P(PresetEncode, CodesAsTheRecordSays) {
    const Variant variant = GetParam();
    AVCEncoderSettings record = preset(variant.type.id, variant.pal);
    // Smaller pictures where the check still accepts them (the formats that fix a size do not).
    AVCEncoderSettings small = record;
    small.def_horizontal_size = 320;
    small.def_vertical_size = 240;
    if (check(small) == 0 && messages_.warnings.empty())
        record = small;
    ASSERT_EQ(check(record), 0) << joined(messages_.errors);

    const int frames = static_cast<int>(std::lround(record.frame_rate));
    const Encoded encoded = encode(record, frames, QV_ENC_QUIET);
    ASSERT_EQ(encoded.openResult, QV_ENC_OK) << joined(messages_.errors);
    EXPECT_TRUE(messages_.errors.empty()) << joined(messages_.errors);
    EXPECT_FALSE(contains(messages_.warnings, "x264: ")) << joined(messages_.warnings);
    ASSERT_EQ(encoded.units.size(), static_cast<size_t>(frames));
    EXPECT_TRUE(encoded.units.front().idr);

    const auto sps = readSps(encoded.stream());
    ASSERT_TRUE(sps.valid);
    EXPECT_EQ(sps.profileIdc, kProfileIdc[record.profile_id]);
    EXPECT_EQ(sps.levelIdc, record.level_id);
    EXPECT_EQ(sps.widthMbs, (record.def_horizontal_size + 15) / 16);
    const int expectedRows = (record.def_vertical_size + 15) / 16;
    EXPECT_EQ(sps.frameHeightMbs(),
              record.interlace_mode != 0 ? expectedRows + expectedRows % 2 : expectedRows);
    EXPECT_EQ(sps.frameMbsOnly, record.interlace_mode == 0);
}

INSTANTIATE_TEST_SUITE_P(AllVariants, PresetEncode, ::testing::ValuesIn(allVariants()),
                         [](const ::testing::TestParamInfo<Variant>& variant) {
                             return std::string(variant.param.type.name) +
                                    (variant.param.pal ? "_PAL" : "_NTSC");
                         });

} // namespace
