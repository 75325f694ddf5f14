// Encoding through the encoder library's entry points: what open refuses, what the field table says, and
// short encodes of small pictures whose streams are read back.

#include "encoder/EncodingFixture.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using qv::testing::collected;
using qv::testing::contains;
using qv::testing::Encoded;
using qv::testing::Encoding;
using qv::testing::joined;
using qv::testing::readSps;

constexpr int kBaselineType = 0, kHighType = 5;

// A small progressive High picture that every rule of the check accepts.
AVCEncoderSettings smallHigh(AVCEncoderSettings record) {
    record.def_horizontal_size = 176;
    record.def_vertical_size = 144;
    record.level_id = 21;
    record.bit_rate = 500000;
    record.max_bit_rate = 800000;
    record.bit_rate_buffer_size = 800000;
    record.vbv_buffer_fullness = 720000;
    record.vbv_buffer_fullness_trg = 400000;
    return record;
}

TEST_F(Encoding, TheFieldTableHoldsEveryKeyOnce) {
    const AVCEncoderSettings record = preset(kHighType, true);
    std::map<std::string, int> rows;
    QvEncField field{};
    int32_t index = 0;
    for (; field_(&record, index, &field) == QV_ENC_OK; ++index) {
        ++rows[field.key];
        EXPECT_GE(field.kind, QV_ENC_FIELD_MAPPED);
        EXPECT_LE(field.kind, QV_ENC_FIELD_NO_EFFECT);
        EXPECT_NE(std::string(field.note), "") << field.key;
    }
    EXPECT_EQ(field_(&record, -1, &field), QV_ENC_BAD_ARGUMENT);
    EXPECT_EQ(field_(nullptr, 0, &field), QV_ENC_BAD_ARGUMENT);
    EXPECT_EQ(static_cast<size_t>(index), qv::settings::kSettingsKeyCount);
    for (const auto& key : qv::settings::settingsKeys())
        EXPECT_EQ(rows[std::string(key.key)], 1) << key.key;
}

TEST_F(Encoding, OpenRefusesWhatTheCheckRefusesWithTheChecksMessages) {
    AVCEncoderSettings record = preset(kHighType, true);
    record.bit_rate_mode = 9;
    ASSERT_NE(check(record), 0);
    const auto checkErrors = messages_.errors;
    QvEncoder* encoder = reinterpret_cast<QvEncoder*>(&record); // must be cleared
    EXPECT_EQ(open(record, 0, &encoder, nullptr), QV_ENC_REFUSED);
    EXPECT_EQ(encoder, nullptr);
    EXPECT_EQ(messages_.errors, checkErrors);
    EXPECT_EQ(open_(&qv::testing::collectingCallback, nullptr, 0, &encoder, nullptr), QV_ENC_REFUSED);
    EXPECT_EQ(open_(&qv::testing::collectingCallback, &record, 0, nullptr, nullptr), QV_ENC_BAD_ARGUMENT);
}

// Each field x264 cannot honour: the check accepts the record, open names the field and what to choose.
TEST_F(Encoding, OpenRefusesEachFieldX264CannotCode) {
    struct Case {
        const char* key;
        int presetId;
        std::function<void(AVCEncoderSettings&)> change;
        const char* advice;
    };
    const Case cases[] = {
        {"profile_id", kBaselineType, [](AVCEncoderSettings& r) { r.profile_id = 2; }, "choose Main"},
        {"max_frame_size", kHighType, [](AVCEncoderSettings& r) { r.max_frame_size[0] = 100000; },
         "set max_frame_size to 0"},
        {"video_pulldown_flag", kHighType, [](AVCEncoderSettings& r) { r.video_pulldown_flag = 6; },
         "choose 2:3"},
        {"bit_depth_chroma", 17, [](AVCEncoderSettings& r) { r.bit_depth_chroma = 8; },
         "choose bit_depth_chroma equal"},
        {"cr_offset", kHighType, [](AVCEncoderSettings& r) { r.cr_offset = 2; }, "choose cr_offset equal"},
        {"air_mode", kHighType, [](AVCEncoderSettings& r) { r.air_mode = 1; }, "set air_mode to 0"},
        {"aux_format_idc", kHighType, [](AVCEncoderSettings& r) { r.aux_format_idc = 1; },
         "set aux_format_idc to 0"},
        {"b_slice_reference", kHighType, [](AVCEncoderSettings& r) { r.b_slice_reference = 1; },
         "set b_slice_pyramid to 1"},
        {"hrd_maintain", kHighType,
         [](AVCEncoderSettings& r) {
             r.hrd_maintain = 1;
             r.bit_rate_mode = 1;
         },
         "or set hrd_maintain to 0"},
        {"intra_cr_4x4_scaling_list[16]", kHighType,
         [](AVCEncoderSettings& r) {
             r.seq_scaling_matrix_present_flag = 1;
             for (auto& flag : r.seq_scaling_list_present_flag)
                 flag = 1;
             r.intra_cr_4x4_scaling_list[3] = 30;
         },
         "choose the same Cb and Cr"},
    };
    for (const auto& c : cases) {
        AVCEncoderSettings record = preset(c.presetId, true);
        c.change(record);
        ASSERT_EQ(check(record), 0) << c.key << "\n" << joined(messages_.errors);
        QvEncoder* encoder = nullptr;
        EXPECT_EQ(open(record, 0, &encoder, nullptr), QV_ENC_REFUSED) << c.key;
        EXPECT_EQ(encoder, nullptr);
        ASSERT_EQ(messages_.errors.size(), 1u) << c.key << "\n" << joined(messages_.errors);
        EXPECT_EQ(messages_.errors[0].rfind(std::string(c.key) + ": ", 0), 0u) << messages_.errors[0];
        EXPECT_TRUE(contains(messages_.errors, c.advice)) << messages_.errors[0];
    }
}

TEST_F(Encoding, ASubstitutionWarnsUnlessQuiet) {
    AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    record.interlace_mode = 1;
    record.level_id = 30;
    ASSERT_EQ(check(record), 0) << joined(messages_.errors);
    QvEncField field{};
    for (int32_t i = 0; field_(&record, i, &field) == QV_ENC_OK; ++i)
        if (std::string(field.key) == "interlace_mode") {
            EXPECT_EQ(field.kind, QV_ENC_FIELD_SUBSTITUTED);
        }
    for (const int32_t options : {0, QV_ENC_QUIET}) {
        QvEncoder* encoder = nullptr;
        ASSERT_EQ(open(record, options, &encoder, nullptr), QV_ENC_OK) << joined(messages_.errors);
        EXPECT_EQ(contains(messages_.warnings, "interlace_mode: x264 codes no field pictures"), options == 0)
            << joined(messages_.warnings);
        close_(encoder);
    }
}

TEST_F(Encoding, AShortEncodeStartsWithAnIdrPictureAtTheRecordsLevel) {
    const AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    const Encoded encoded = encode(record, 12, 0);
    ASSERT_EQ(encoded.openResult, QV_ENC_OK) << joined(messages_.errors);
    EXPECT_TRUE(messages_.errors.empty()) << joined(messages_.errors);
    EXPECT_FALSE(contains(messages_.warnings, "x264: ")) << joined(messages_.warnings);
    EXPECT_EQ(encoded.format.width, 176);
    EXPECT_EQ(encoded.format.chroma_width, 88);
    EXPECT_EQ(encoded.format.planes, 3);
    EXPECT_EQ(encoded.format.frame_duration, 1);
    ASSERT_EQ(encoded.units.size(), 12u);
    EXPECT_TRUE(encoded.units[0].idr);
    EXPECT_EQ(encoded.units[0].pictureType, 'I');
    bool sawB = false;
    for (size_t i = 0; i < encoded.units.size(); ++i) {
        const auto& unit = encoded.units[i];
        EXPECT_LE(unit.dts, unit.pts) << i;
        if (i > 0) {
            EXPECT_GT(unit.dts, encoded.units[i - 1].dts) << i;
        }
        sawB = sawB || unit.pictureType == 'B';
    }
    EXPECT_TRUE(sawB);
    const auto sps = readSps(encoded.stream());
    ASSERT_TRUE(sps.found);
    EXPECT_EQ(sps.levelIdc, record.level_id);
    EXPECT_EQ(sps.profileIdc, 100);
    EXPECT_EQ(sps.widthMbs, 11);
    EXPECT_EQ(sps.heightMapUnits, 9);
    ASSERT_GE(encoded.headers.size(), 8u);
    EXPECT_EQ(readSps(encoded.headers).levelIdc, record.level_id);
}

TEST_F(Encoding, TheSameRecordAndPicturesGiveTheSameBytes) {
    const AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    const Encoded first = encode(record, 10);
    const Encoded second = encode(record, 10);
    ASSERT_EQ(first.openResult, QV_ENC_OK);
    ASSERT_FALSE(first.units.empty());
    EXPECT_EQ(first.stream(), second.stream());
}

TEST_F(Encoding, TenBit422PicturesGiveAHigh422Stream) {
    AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    record.profile_id = 5;
    record.chroma_format = 3;
    record.bit_depth_luma = record.bit_depth_chroma = 10;
    const Encoded encoded = encode(record, 4);
    ASSERT_EQ(encoded.openResult, QV_ENC_OK) << joined(messages_.errors);
    EXPECT_EQ(encoded.format.bytes_per_sample, 2);
    EXPECT_EQ(encoded.format.chroma_width, 88);
    EXPECT_EQ(encoded.format.chroma_height, 144);
    ASSERT_EQ(encoded.units.size(), 4u);
    const auto sps = readSps(encoded.stream());
    EXPECT_EQ(sps.profileIdc, 122);
    EXPECT_EQ(sps.chromaFormatIdc, 2);
    EXPECT_EQ(sps.bitDepthLuma, 10);
    EXPECT_EQ(sps.levelIdc, record.level_id);
}

} // namespace
