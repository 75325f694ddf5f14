// SPDX-License-Identifier: MIT
// One field changed from a preset with avcconfig set: the stream avcconfig encode makes shows the new value
// as verify reads it, and matches the changed config. A field x264 cannot code is refused by encode with
// the encoder library's message, and no file is left; the refusals come from the library's own table, so a
// new one fails here until it has a case.

#include "X264Mapping.h"
#include "roundtrip/RoundTrip.h"

#include <cctype>
#include <filesystem>
#include <set>

namespace {

using qv::testing::RoundTrip;

struct FieldChange {
    const char* name;
    const char* preset;
    std::vector<std::string> changes;
    const char* key; // what verify prints the change as
    const char* expected;
};

// Small presets where the field may change alone; a second change only where the first shows nothing
// without it (a slice count, the film rate pulldown starts from).
const FieldChange kFieldChanges[] = {
    {"Level", "H264_CIF", {"level_id=30"}, "level_id", "30"},
    {"Width", "H264_CIF", {"def_horizontal_size=320"}, "def_horizontal_size", "320"},
    {"CroppedHeight", "H264_CIF", {"def_vertical_size=232"}, "def_vertical_size", "232"},
    {"CodedHeight", "H264_CIF", {"def_vertical_size=232"}, "coded_size", "352x240"},
    {"SampleAspectRatio", "H264_CIF", {"sar_width=12"}, "sar_width", "12"},
    {"FrameRate", "H264_CIF", {"frame_rate=25"}, "frame_rate", "25.0000000000"},
    {"Interlaced", "H264_HIGH", {"interlace_mode=2"}, "interlace_mode", "2"},
    {"BottomFieldFirst", "H264_MAIN", {"field_order=1"}, "field_order", "1"},
    {"Pulldown",
     "H264_PSP_640x480",
     {"frame_rate=23.976", "video_pulldown_flag=1"},
     "video_pulldown_flag",
     "1"},
    {"IdrInterval", "H264_CIF", {"idr_interval=12"}, "idr_interval", "12"},
    {"NoBFrames", "H264_CIF", {"reordering_delay=1"}, "reordering_delay", "1"},
    {"OneBFrame", "H264_CIF", {"reordering_delay=2"}, "reordering_delay", "2"},
    {"Pyramid", "H264_CIF", {"b_slice_pyramid=1"}, "b_slice_pyramid", "1"},
    {"References", "H264_CIF", {"num_reference_frames=2"}, "num_reference_frames", "2"},
    {"Cavlc", "H264_CIF", {"entropy_coding_mode=0"}, "entropy_coding_mode", "0"},
    {"No8x8Transform", "H264_DIVX", {"enable_intra_8x8=0"}, "enable_intra_8x8", "0"},
    {"NoWeightedP", "H264_CIF", {"me_weighted_p_mode=0"}, "me_weighted_p_mode", "0"},
    {"NoDeblocking", "H264_CIF", {"use_deblocking_filter=0"}, "use_deblocking_filter", "0"},
    {"DeblockingAlpha", "H264_CIF", {"deblocking_alphaC0_offset=2"}, "deblocking_alphaC0_offset", "2"},
    {"DeblockingBeta", "H264_CIF", {"deblocking_beta_offset=-2"}, "deblocking_beta_offset", "-2"},
    {"Slices", "H264_CIF", {"slice_mode=1", "slice_arg=4"}, "slice_arg", "4"},
    {"OneSliceOfSliceMode1", "H264_CIF", {"slice_mode=1"}, "slice_arg", "1"},
    {"Hrd", "H264_CIF", {"hrd_maintain=1"}, "hrd_maintain", "1"},
    {"ConstantRate", "H264_AVCHD", {"bit_rate_mode=0"}, "bit_rate_mode", "0"},
    {"HrdRate", "H264_AVCHD", {"max_bit_rate=15000000"}, "max_bit_rate", "15000000"},
    {"HrdBuffer", "H264_AVCHD", {"bit_rate_buffer_size=14000000"}, "bit_rate_buffer_size", "14000000"},
    {"AccessUnitDelimiters", "H264_CIF", {"write_au_delimiters=1"}, "write_au_delimiters", "1"},
    {"PictureTiming", "H264_CIF", {"write_timestamps=1"}, "write_timestamps", "1"},
    {"VideoFormat", "H264_CIF", {"video_format=1"}, "video_format", "1"},
    {"FullRange", "H264_CIF", {"video_full_range=1"}, "video_full_range", "1"},
};

// CTest's list names the case, not its bytes.
void PrintTo(const FieldChange& change, std::ostream* out) {
    *out << change.name;
}

class FieldRoundTrip : public RoundTrip, public ::testing::WithParamInterface<FieldChange> {};

TEST_P(FieldRoundTrip, TheStreamShowsTheChange) {
    const FieldChange& change = GetParam();
    ASSERT_TRUE(makeConfig(change.preset, false, change.changes));
    const auto encoded = encode();
    ASSERT_EQ(encoded.status, 0) << encoded.out << encoded.err;
    const auto verified = verify();
    EXPECT_EQ(valueOf(verified.out, change.key), change.expected) << verified.out;
    EXPECT_EQ(verified.status, 0) << verified.out << verified.err;
    EXPECT_NE(verified.out.find("0 differences"), std::string::npos) << verified.out;
}

std::string changeName(const ::testing::TestParamInfo<FieldChange>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(OneField, FieldRoundTrip, ::testing::ValuesIn(kFieldChanges), changeName);

// Verify is no rubber stamp: one stream of the preset against configs it is not, each changed alone.
TEST_F(RoundTrip, AConfigTheStreamIsNotDiffers) {
    struct Mismatch {
        const char* change;
        const char* difference;
    };
    const Mismatch mismatches[] = {
        {"level_id=30", "level_id: the stream has 20, the config 30"},
        {"sar_width=12", "sar_width: the stream has 10, the config 12"},
        {"entropy_coding_mode=0", "entropy_coding_mode: the stream has 1, the config 0"},
        // A run of B-frames is a bound: two where the stream has three is too few.
        {"reordering_delay=2", "reordering_delay: the stream has 3, the config 2"},
    };
    ASSERT_TRUE(makeConfig("H264_CIF", false));
    ASSERT_EQ(encode().status, 0);
    for (const Mismatch& mismatch : mismatches) {
        std::filesystem::remove(config());
        ASSERT_TRUE(makeConfig("H264_CIF", false, {mismatch.change}));
        const auto verified = verify();
        EXPECT_EQ(verified.status, 1) << mismatch.change << "\n" << verified.out;
        EXPECT_NE(verified.out.find("compared with " + config() + ": 1 difference\n  " + mismatch.difference +
                                    "\n"),
                  std::string::npos)
            << mismatch.change << "\n"
            << verified.out;
    }
}

struct Refusal {
    const char* key;
    const char* preset;
    std::vector<std::string> changes; // the field's value, and what the check needs beside it
};

const Refusal kRefusals[] = {
    {"profile_id", "H264_BASELINE", {"profile_id=2"}},
    {"quant_pP", "H264_CIF", {"bit_rate_mode=1", "quant_pP=0"}},
    {"max_frame_size", "H264_CIF", {"max_frame_size={1000,0,0,0}"}},
    {"hrd_maintain", "H264_CIF", {"hrd_maintain=1", "bit_rate_mode=1"}},
    {"video_pulldown_flag", "H264_CIF", {"video_pulldown_flag=6"}},
    {"bit_depth_luma", "H264_INTRA_HIGH_10", {"bit_depth_luma=9", "bit_depth_chroma=9"}},
    {"bit_depth_chroma", "H264_INTRA_HIGH_10", {"bit_depth_chroma=8"}},
    {"b_slice_reference", "H264_CIF", {"b_slice_reference=1"}},
    {"cr_offset", "H264_CIF", {"cr_offset=2"}},
    {"air_mode", "H264_CIF", {"air_mode=1"}},
    {"aux_format_idc", "H264_CIF", {"aux_format_idc=1"}},
    {"intra_cr_4x4_scaling_list[16]",
     "H264_DIVX",
     {"seq_scaling_matrix_present_flag=1", "seq_scaling_list_present_flag={1,1,1,1,1,1,1,1}",
      "intra_cr_4x4_scaling_list[16]={16,16,16,16,16,16,16,16,16,16,16,16,16,16,16,16}"}},
    {"inter_cr_4x4_scaling_list[16]",
     "H264_DIVX",
     {"seq_scaling_matrix_present_flag=1", "seq_scaling_list_present_flag={1,1,1,1,1,1,1,1}",
      "inter_cr_4x4_scaling_list[16]={16,16,16,16,16,16,16,16,16,16,16,16,16,16,16,16}"}},
};

// The refusal the library's table holds for `key` (every field has at most one).
const char* refusalNote(const std::string& key) {
    for (const auto& mapping : qv::encoder::fieldMappings()) {
        if (key != mapping.key)
            continue;
        if (mapping.usual.kind == QV_ENC_FIELD_REFUSED)
            return mapping.usual.note;
        for (const auto* other : mapping.otherwise)
            if (other && other->kind == QV_ENC_FIELD_REFUSED)
                return other->note;
    }
    return nullptr;
}

TEST(FieldRefusals, EveryRefusalOfTheTableHasACase) {
    std::set<std::string> covered;
    for (const Refusal& refusal : kRefusals)
        covered.insert(refusal.key);
    for (const auto& mapping : qv::encoder::fieldMappings()) {
        if (refusalNote(mapping.key)) {
            EXPECT_TRUE(covered.contains(mapping.key)) << mapping.key << " is refused and has no case here";
        }
    }
}

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.key;
}

class FieldRefusal : public RoundTrip, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FieldRefusal, EncodeRefusesAndWritesNothing) {
    const Refusal& refusal = GetParam();
    const char* note = refusalNote(refusal.key);
    ASSERT_NE(note, nullptr) << refusal.key << " is not refused in the library's table";
    ASSERT_TRUE(makeConfig(refusal.preset, false, refusal.changes));
    const auto encoded = encode();
    EXPECT_EQ(encoded.status, 1) << encoded.err;
    EXPECT_NE(encoded.err.find("error: " + std::string(refusal.key) + ": " + note + "."), std::string::npos)
        << encoded.err;
    EXPECT_FALSE(std::filesystem::exists(stream()));
}

// The key without its brackets, as GoogleTest names allow.
std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) {
    std::string name;
    for (const char c : std::string(info.param.key))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Refused, FieldRefusal, ::testing::ValuesIn(kRefusals), refusalName);

} // namespace
