// SPDX-License-Identifier: MIT
// Encoding through the encoder library's entry points: what open refuses, what the field table says, and
// short encodes of small pictures whose streams are read back.

#include "encoder/EncodingFixture.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using qv::testing::collected;
using qv::testing::contains;
using qv::testing::Encoded;
using qv::testing::Encoding;
using qv::testing::joined;
using qv::testing::readSps;

// Drives the encoder library through the Encoding fixture, from a settings record to the bytes of
// a stream. A test takes a record from preset, changes a few fields, then either asks open for a
// verdict or lets encode run a short session whose units and headers it reads back. Where refusals
// and warnings matter, check runs first, which tells its verdict apart from open's. Both report
// into messages_, so lines needed from an earlier call must be copied before the next.
constexpr int kBaselineType = 0, kHighType = 5;

// A small progressive High picture that every rule of the check accepts.
AVCEncoderSettings smallHigh(AVCEncoderSettings record) {
    // The sizes hang together: 176 x 144 is 11 x 9 macroblocks, and the fullness of 720000 and its
    // target of 400000 both lie inside the buffer of 800000. A test that shrinks the buffer has to
    // lower those two as well.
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
    // The loop ends at the first index the table refuses, so index is then the number of rows.
    for (; field_(&record, index, &field) == QV_ENC_OK; ++index) {
        ++rows[field.key];
        EXPECT_GE(field.kind, QV_ENC_FIELD_MAPPED);
        EXPECT_LE(field.kind, QV_ENC_FIELD_NO_EFFECT);
        EXPECT_NE(std::string(field.note), "") << field.key;
    }
    EXPECT_EQ(field_(&record, -1, &field), QV_ENC_BAD_ARGUMENT);
    EXPECT_EQ(field_(nullptr, 0, &field), QV_ENC_BAD_ARGUMENT);
    // The total and the single row per key work together: once each known key has its one row, an
    // equal total leaves no room for a stray. A missing key reads as 0 from the map and fails the
    // comparison.
    EXPECT_EQ(static_cast<size_t>(index), qv::settings::kSettingsKeyCount);
    for (const auto& key : qv::settings::settingsKeys())
        EXPECT_EQ(rows[std::string(key.key)], 1) << key.key;
}

TEST_F(Encoding, OpenRefusesWhatTheCheckRefusesWithTheChecksMessages) {
    AVCEncoderSettings record = preset(kHighType, true);
    record.bit_rate_mode = 9;
    ASSERT_NE(check(record), 0);
    // A copy, because open reports into the same messages_. The later equality also shows that
    // open's report holds these lines once, not added to the check's.
    const auto checkErrors = messages_.errors;
    // Any non-null value will do, as it is not dereferenced. Starting from nullptr, the test could
    // not tell a cleared pointer from an untouched one.
    QvEncoder* encoder = reinterpret_cast<QvEncoder*>(&record); // must be cleared
    EXPECT_EQ(open(record, 0, &encoder, nullptr), QV_ENC_REFUSED);
    EXPECT_EQ(encoder, nullptr);
    EXPECT_EQ(messages_.errors, checkErrors);
    // A null record counts as a refusal, while a null place for the encoder is a bad argument.
    // Both need open_ itself, since the fixture's open is handed a record and not a pointer.
    EXPECT_EQ(open_(&qv::testing::collectingCallback, nullptr, 0, &encoder, nullptr), QV_ENC_REFUSED);
    EXPECT_EQ(open_(&qv::testing::collectingCallback, &record, 0, nullptr, nullptr), QV_ENC_BAD_ARGUMENT);
}

// Each field x264 cannot honour: the check accepts the record, open names the field and what to choose.
TEST_F(Encoding, OpenRefusesEachFieldX264CannotCode) {
    // One refused setting: change turns the preset into a record the check still accepts, key is
    // how the error must begin, and advice is a part of its text.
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
        {"quant_pP", kHighType,
         [](AVCEncoderSettings& r) {
             r.bit_rate_mode = 1;
             // min_quant drops to 0 too, so that the zero quantizers do not fall below the
             // record's own lower limit. All three are 0, yet the single error expected names
             // quant_pP.
             r.quant_pI = r.quant_pP = r.quant_pB = r.min_quant = 0;
         },
         "choose quant_pP 1 or more"},
        {"intra_cr_4x4_scaling_list[16]", kHighType,
         [](AVCEncoderSettings& r) {
             r.seq_scaling_matrix_present_flag = 1;
             for (auto& flag : r.seq_scaling_list_present_flag)
                 flag = 1;
             // One differing entry is enough to set the Cr list apart from the Cb list. The
             // present flags are set above because H.264 sends a list only when it is flagged.
             r.intra_cr_4x4_scaling_list[3] = 30;
         },
         "choose the same Cb and Cr"},
    };
    for (const auto& c : cases) {
        AVCEncoderSettings record = preset(c.presetId, true);
        c.change(record);
        // Stops here if the check objects, since a refusal by open would then say nothing about
        // x264's limits.
        ASSERT_EQ(check(record), 0) << c.key << "\n" << joined(messages_.errors);
        QvEncoder* encoder = nullptr;
        EXPECT_EQ(open(record, 0, &encoder, nullptr), QV_ENC_REFUSED) << c.key;
        EXPECT_EQ(encoder, nullptr);
        // Exactly one error means the change trips no second refusal. The assertion also guards
        // the reads of errors[0] below.
        ASSERT_EQ(messages_.errors.size(), 1u) << c.key << "\n" << joined(messages_.errors);
        // rfind from position 0 can match only at the start, so this tests for a prefix. The colon
        // keeps a key from matching a longer one that begins alike.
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
    // field_ gets the record as well as the index, so the kind is read for a record with
    // interlace_mode 1.
    for (int32_t i = 0; field_(&record, i, &field) == QV_ENC_OK; ++i)
        if (std::string(field.key) == "interlace_mode") {
            EXPECT_EQ(field.kind, QV_ENC_FIELD_SUBSTITUTED);
        }
    for (const int32_t options : {0, QV_ENC_QUIET}) {
        QvEncoder* encoder = nullptr;
        ASSERT_EQ(open(record, options, &encoder, nullptr), QV_ENC_OK) << joined(messages_.errors);
        // One expectation for both passes: the warning must appear with options 0 and must be gone
        // with QV_ENC_QUIET.
        EXPECT_EQ(contains(messages_.warnings, "interlace_mode: x264 codes no field pictures"), options == 0)
            << joined(messages_.warnings);
        close_(encoder);
    }
}

// x264's own messages reach the printers, marked as x264's, also when substitution warnings are off.
TEST_F(Encoding, X264sWarningsGoToTheWarningPrinter) {
    AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    // At 25 fps the peak of 800000 bit/s gives 32000 bits a frame, over three times this buffer.
    // The two levels below shrink with it to stay inside.
    record.bit_rate_buffer_size = 10000; // less than a frame at the peak rate
    record.vbv_buffer_fullness = 9000;
    record.vbv_buffer_fullness_trg = 5000;
    ASSERT_EQ(check(record), 0) << joined(messages_.errors);
    for (const int32_t options : {0, QV_ENC_QUIET}) {
        QvEncoder* encoder = nullptr;
        ASSERT_EQ(open(record, options, &encoder, nullptr), QV_ENC_OK) << joined(messages_.errors);
        EXPECT_EQ(
            contains(messages_.warnings, "bit_rate_buffer_size: x264 keeps a buffer of at least one frame"),
            options == 0)
            << joined(messages_.warnings);
        EXPECT_TRUE(contains(messages_.warnings, "x264: VBV buffer size cannot be smaller than one frame"))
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
    // One unit for each picture sent, so nothing stays behind in the encoder. It has to be an
    // assertion, as units[0] is read next.
    ASSERT_EQ(encoded.units.size(), 12u);
    EXPECT_TRUE(encoded.units[0].idr);
    EXPECT_EQ(encoded.units[0].pictureType, 'I');
    bool sawB = false;
    for (size_t i = 0; i < encoded.units.size(); ++i) {
        const auto& unit = encoded.units[i];
        // Units come in decoding order, so dts must rise strictly from one to the next, while pts
        // may jump back and forth around B pictures. No picture may be shown before it is decoded.
        EXPECT_LE(unit.dts, unit.pts) << i;
        if (i > 0) {
            EXPECT_GT(unit.dts, encoded.units[i - 1].dts) << i;
        }
        sawB = sawB || unit.pictureType == 'B';
    }
    // Without a B picture there would be no reordering, and the timestamp checks above would prove
    // little.
    EXPECT_TRUE(sawB);
    const auto sps = readSps(encoded.stream());
    ASSERT_TRUE(sps.valid);
    EXPECT_EQ(sps.levelIdc, record.level_id);
    // 100 is the profile_idc of High in H.264. The sizes below count macroblocks: 176 / 16 = 11
    // and 144 / 16 = 9.
    EXPECT_EQ(sps.profileIdc, 100);
    EXPECT_EQ(sps.widthMbs, 11);
    EXPECT_EQ(sps.heightMapUnits, 9);
    ASSERT_GE(encoded.headers.size(), 8u);
    // The headers handed out apart from the stream must state the same level as the SPS inside it.
    EXPECT_EQ(readSps(encoded.headers).levelIdc, record.level_id);
}

TEST_F(Encoding, TheSameRecordAndPicturesGiveTheSameBytes) {
    const AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    const Encoded first = encode(record, 10);
    const Encoded second = encode(record, 10);
    ASSERT_EQ(first.openResult, QV_ENC_OK);
    // Two empty streams would compare equal, so there must be something to compare.
    ASSERT_FALSE(first.units.empty());
    EXPECT_EQ(first.stream(), second.stream());
}

// Each chroma format and bit depth: the planes open describes, and the SPS of the stream.
TEST_F(Encoding, EveryChromaFormatAndDepthCodesAsTheRecordSays) {
    // First what the record is given, then the planes open must describe, then what the SPS must
    // say.
    struct Case {
        int profileId, chromaFormat, bitDepth;
        int planes, chromaWidth, chromaHeight;
        int profileIdc, chromaFormatIdc;
    };
    // The record's chroma_format is one above the stream's chroma_format_idc, so 3 here becomes 2
    // there. 4:2:2 halves only the chroma width, giving 88 x 144; 4:0:0 leaves a single plane and
    // chroma sizes of 0.
    const Case cases[] = {
        {5, 3, 10, 3, 88, 144, 122, 2}, // 4:2:2 at 10 bits
        {3, 1, 8, 1, 0, 0, 100, 0},     // 4:0:0
        {4, 2, 10, 3, 88, 72, 110, 1},  // 4:2:0 at 10 bits
        {6, 4, 8, 3, 176, 144, 244, 3}, // 4:4:4
    };
    for (const auto& c : cases) {
        AVCEncoderSettings record = smallHigh(preset(kHighType, true));
        record.profile_id = c.profileId;
        record.chroma_format = c.chromaFormat;
        // Both depths move together, because open refuses a record whose chroma depth differs from
        // its luma depth.
        record.bit_depth_luma = record.bit_depth_chroma = c.bitDepth;
        const Encoded encoded = encode(record, 4);
        ASSERT_EQ(encoded.openResult, QV_ENC_OK) << c.chromaFormat << "\n" << joined(messages_.errors);
        EXPECT_EQ(encoded.format.planes, c.planes);
        // Samples deeper than 8 bits take two bytes each, so 10 gives 2 and 8 gives 1.
        EXPECT_EQ(encoded.format.bytes_per_sample, c.bitDepth > 8 ? 2 : 1);
        EXPECT_EQ(encoded.format.chroma_width, c.chromaWidth);
        EXPECT_EQ(encoded.format.chroma_height, c.chromaHeight);
        ASSERT_EQ(encoded.units.size(), 4u);
        const auto sps = readSps(encoded.stream());
        EXPECT_EQ(sps.profileIdc, c.profileIdc) << c.chromaFormat;
        EXPECT_EQ(sps.chromaFormatIdc, c.chromaFormatIdc) << c.chromaFormat;
        EXPECT_EQ(sps.bitDepthLuma, c.bitDepth) << c.chromaFormat;
        EXPECT_EQ(sps.levelIdc, record.level_id);
    }
}

} // namespace

namespace {

TEST_F(Encoding, SendRefusesWhatItCannotTake) {
    const AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    QvEncoder* encoder = nullptr;
    QvEncPictureFormat format{};
    ASSERT_EQ(open(record, QV_ENC_DETERMINISTIC, &encoder, &format), QV_ENC_OK);
    // One chroma buffer serves as both Cb and Cr, since the content does not matter here.
    std::vector<uint8_t> luma(size_t(format.width) * format.height),
        chroma(size_t(format.chroma_width) * format.chroma_height);
    QvEncPicture picture{{luma.data(), chroma.data(), chroma.data()},
                         {format.width, format.chroma_width, format.chroma_width},
                         5};
    // Each bad picture is a copy with a single fault. The sound one follows with the same pts,
    // which shows that a refused send neither uses up the pts nor spoils the encoder.
    QvEncPicture missingPlane = picture;
    missingPlane.plane[2] = nullptr;
    EXPECT_EQ(send_(encoder, &missingPlane), QV_ENC_BAD_ARGUMENT);
    QvEncPicture narrow = picture;
    narrow.stride[0] = format.width - 1;
    EXPECT_EQ(send_(encoder, &narrow), QV_ENC_BAD_ARGUMENT);
    EXPECT_EQ(send_(encoder, &picture), QV_ENC_OK);
    EXPECT_EQ(send_(encoder, &picture), QV_ENC_BAD_ARGUMENT) << "the same pts again";
    // A null picture is the flush: no more pictures may follow it.
    EXPECT_EQ(send_(encoder, nullptr), QV_ENC_OK);
    // A fresh pts, so that only the flush can be the reason for the refusal.
    picture.pts = 6;
    EXPECT_EQ(send_(encoder, &picture), QV_ENC_BAD_ARGUMENT) << "a picture after the flush";
    QvEncAccessUnit unit{};
    // One picture was accepted, so one unit comes out, with its pts of 5, and then the end. The
    // refused sends leave no trace.
    EXPECT_EQ(receive_(encoder, &unit), QV_ENC_OK);
    EXPECT_EQ(unit.pts, 5);
    EXPECT_EQ(receive_(encoder, &unit), QV_ENC_END);
    EXPECT_EQ(receive_(nullptr, &unit), QV_ENC_BAD_ARGUMENT);
    EXPECT_EQ(send_(nullptr, &picture), QV_ENC_BAD_ARGUMENT);
    close_(encoder);
    close_(nullptr);
}

TEST_F(Encoding, TheHeadersAreSpsAndPpsAndTheLastUnitCanEndTheSequence) {
    AVCEncoderSettings record = smallHigh(preset(kHighType, true));
    record.write_seq_end_code = 1;
    const Encoded encoded = encode(record, 6);
    ASSERT_EQ(encoded.openResult, QV_ENC_OK) << joined(messages_.errors);
    ASSERT_EQ(encoded.units.size(), 6u);
    // A four-byte start code and NAL unit type 10, the end of sequence.
    const std::vector<uint8_t> endOfSequence{0, 0, 0, 1, 0x0A};
    for (size_t i = 0; i < encoded.units.size(); ++i) {
        const auto& bytes = encoded.units[i].bytes;
        // The size test comes first to keep end() - 5 inside the buffer, and it demands that coded
        // data stand before the end code.
        const bool ends = bytes.size() > endOfSequence.size() &&
                          std::equal(endOfSequence.begin(), endOfSequence.end(), bytes.end() - 5);
        EXPECT_EQ(ends, i + 1 == encoded.units.size()) << i;
    }
    std::vector<int> types;
    // Looks for the three-byte start code, which is also the tail of the four-byte form, so each
    // NAL unit is found once. The low five bits of the next byte are its type: 0x67 gives 7, an
    // SPS, and 0x68 gives 8, a PPS.
    for (size_t i = 0; i + 4 < encoded.headers.size(); ++i)
        if (encoded.headers[i] == 0 && encoded.headers[i + 1] == 0 && encoded.headers[i + 2] == 1)
            types.push_back(encoded.headers[i + 3] & 0x1F);
    EXPECT_EQ(types, (std::vector<int>{7, 8}));
}

// 2:3 pulldown of film: the encoder times the pictures by their fields, 2, 3, 2, 3.
TEST_F(Encoding, SoftPulldownTimesThePicturesByTheirFields) {
    AVCEncoderSettings record = smallHigh(preset(kHighType, false));
    record.frame_rate = 24000.0 / 1001;
    // A tick of 1001/60000 s is one field. Film at 24000/1001 fps then lasts 2.5 ticks a picture
    // on average, which whole ticks can only meet by alternating 2 and 3.
    record.num_units_in_tick = 1001;
    record.time_scale = 60000;
    record.video_pulldown_flag = 1;
    const Encoded encoded = encode(record, 8);
    ASSERT_EQ(encoded.openResult, QV_ENC_OK) << joined(messages_.errors);
    EXPECT_EQ(encoded.format.time_base_num, 1001);
    EXPECT_EQ(encoded.format.time_base_den, 60000);
    std::vector<int64_t> pts;
    for (const auto& unit : encoded.units)
        pts.push_back(unit.pts);
    // Units arrive in decoding order; sorting restores the order of display.
    std::sort(pts.begin(), pts.end());
    EXPECT_EQ(pts, (std::vector<int64_t>{0, 2, 5, 7, 10, 12, 15, 17}));
}

} // namespace
