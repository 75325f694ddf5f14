// SPDX-License-Identifier: MIT
// The parameters the table sets on x264, read back from x264_param_t: rate control with each buffer unit,
// quantizers at 10 bits, structure, and the per-picture choices (types, pulldown).

#include "Presets.h"
#include "X264Mapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using qv::encoder::applyMappings;
using qv::encoder::deriveFacts;

// Starts from the library's own defaults, so a field the table leaves alone reads as x264's
// default rather than as garbage. No encoder is opened: the tests look at the parameters alone.
x264_param_t mapped(const AVCEncoderSettings& record) {
    x264_param_t param;
    x264_param_default(&param);
    applyMappings(deriveFacts(record), param);
    return param;
}

// Gives each test a complete record of one preset, so that it changes just the fields it is about.
// Expectations that a test doesn't set up itself therefore rest on the preset's values.
AVCEncoderSettings preset(int videoType, bool pal) {
    AVCEncoderSettings record;
    qv::encoder::fillDefaults(record, videoType, pal);
    return record;
}

constexpr int kHighType = 5, kBluRayType = 8, kIntraClass50Type = 18;

// The first case changes nothing and so pins the preset's own rates: 12000 kbit/s target, 20000
// peak, a 20000 kbit buffer filled to 0.9. Every other case departs from these.
TEST(X264Mapping, RateControlAndBufferInEachUnit) {
    struct Case {
        const char* name;
        std::function<void(AVCEncoderSettings&)> change;
        int method, bitrateKbps, maxKbps, bufferKbit;
        float initialFullness;
    };
    const Case cases[] = {
        {"VBR, bits", [](AVCEncoderSettings&) {}, X264_RC_ABR, 12000, 20000, 20000, 0.9f},
        {"VBR, bytes and percent",
         [](AVCEncoderSettings& r) {
             // With unit 0 both fields change meaning: 2000000 bytes * 8 / 1000 = 16000 kbit, and
             // 50 percent becomes the fraction 0.5.
             r.vbv_buffer_units = 0;
             r.bit_rate_buffer_size = 2000000; // bytes
             r.vbv_buffer_fullness = 50;       // percent
         },
         X264_RC_ABR, 12000, 20000, 16000, 0.5f},
        {"VBR, bits and 90 kHz ticks",
         [](AVCEncoderSettings& r) {
             // Unit 2 changes the meaning of the fullness only. The size is still read as bits, so
             // the expected buffer stays at the preset's 20000 kbit.
             r.vbv_buffer_units = 2;
             r.vbv_buffer_fullness = 45000; // half a second at the peak rate: 10 of 20 Mbit
         },
         X264_RC_ABR, 12000, 20000, 20000, 0.5f},
        {"CBR drains at the target",
         [](AVCEncoderSettings& r) {
             // The peak rate in the record is still 20000 kbit/s, but constant rate has to ignore
             // it and use the 12000 target as the maximum.
             r.bit_rate_mode = 0;
             // 30000000 of 20000000 bits would be 1.5, and x264 takes a value above 1 as kbit
             // instead of a fraction, so the result has to stop at 1.0.
             r.vbv_buffer_fullness = 30000000; // more than the buffer: a full one
         },
         X264_RC_ABR, 12000, 12000, 20000, 1.0f},
        {"constant quantizer keeps no buffer", [](AVCEncoderSettings& r) { r.bit_rate_mode = 1; },
         X264_RC_CQP, 0, 0, 0, 0.0f},
        {"average quantizer with a peak rate and a buffer",
         [](AVCEncoderSettings& r) { r.bit_rate_mode = 3; }, X264_RC_CRF, 0, 20000, 20000, 0.9f},
    };
    for (const auto& c : cases) {
        AVCEncoderSettings record = preset(kHighType, true);
        c.change(record);
        const x264_param_t param = mapped(record);
        EXPECT_EQ(param.rc.i_rc_method, c.method) << c.name;
        // Only the ABR cases compare the bitrate; the zeros the table holds for the quantizer
        // methods are not checked.
        if (c.method == X264_RC_ABR) {
            EXPECT_EQ(param.rc.i_bitrate, c.bitrateKbps) << c.name;
        }
        EXPECT_EQ(param.rc.i_vbv_max_bitrate, c.maxKbps) << c.name;
        EXPECT_EQ(param.rc.i_vbv_buffer_size, c.bufferKbit) << c.name;
        // Without a buffer the initial fullness has no meaning, so the 0.0 of the constant
        // quantizer case is not compared.
        if (c.bufferKbit > 0) {
            EXPECT_FLOAT_EQ(param.rc.f_vbv_buffer_init, c.initialFullness) << c.name;
        }
    }
}

TEST(X264Mapping, QuantizersCountFromTheDeepestOneAtTenBits) {
    AVCEncoderSettings record = preset(kIntraClass50Type, true);
    record.bit_rate_mode = 1;
    record.quant_pI = 20;
    record.quant_pP = 26;
    record.quant_pB = 32;
    const x264_param_t param = mapped(record);
    // x264's scale grows by 6 for each bit above 8, hence 12 at 10 bits. The constant quantizer is
    // that of P pictures: 26 becomes 38.
    EXPECT_EQ(param.rc.i_qp_constant, 26 + 12);
    EXPECT_FLOAT_EQ(param.rc.f_ip_factor, 2.0f);
    EXPECT_FLOAT_EQ(param.rc.f_pb_factor, 2.0f);
    EXPECT_EQ(param.rc.i_qp_min, record.min_quant + 12);
    EXPECT_EQ(param.rc.i_qp_max, 51 + 12);
    EXPECT_EQ(param.i_bitdepth, 10);
    EXPECT_EQ(param.i_csp, X264_CSP_I420 | X264_CSP_HIGH_DEPTH);
}

TEST(X264Mapping, TheBluRayPresetsStructure) {
    AVCEncoderSettings record = preset(kBluRayType, false);
    // Field order 1 means bottom field first, which x264 expresses as b_tff 0 on an interlaced
    // stream.
    record.field_order = 1;
    record.b_slice_pyramid = 1;
    const x264_param_t param = mapped(record);
    EXPECT_EQ(param.i_level_idc, 41);
    EXPECT_EQ(param.b_interlaced, 1);
    EXPECT_EQ(param.b_tff, 0);
    EXPECT_EQ(param.b_bluray_compat, 1);
    EXPECT_EQ(param.i_bframe_pyramid, X264_B_PYRAMID_STRICT);
    EXPECT_EQ(param.i_slice_count, 4);
    EXPECT_EQ(param.b_aud, 1);
    EXPECT_EQ(param.i_nal_hrd, X264_NAL_HRD_VBR);
    EXPECT_EQ(param.i_bframe, 3);
    EXPECT_EQ(param.i_frame_reference, 4);
    EXPECT_EQ(param.i_fps_num, 30000u);
    EXPECT_EQ(param.i_fps_den, 1001u);
    // x264 writes time_scale as twice i_timebase_den: the record's 1001 / 60000.
    EXPECT_EQ(param.i_timebase_num, 1001u);
    EXPECT_EQ(param.i_timebase_den, 30000u);
    EXPECT_EQ(param.analyse.i_weighted_pred, X264_WEIGHTP_NONE); // none for interlaced coding
}

TEST(X264Mapping, PictureTypesAndPulldownPatterns) {
    AVCEncoderSettings record = preset(kHighType, true);
    record.idr_interval = 3;
    record.idr_frequency = 2;
    std::vector<int> types;
    for (int64_t i = 0; i < 7; ++i)
        types.push_back(qv::encoder::forcedPictureType(record, i));
    EXPECT_EQ(types, (std::vector<int>{X264_TYPE_IDR, X264_TYPE_AUTO, X264_TYPE_AUTO, X264_TYPE_I,
                                       X264_TYPE_AUTO, X264_TYPE_AUTO, X264_TYPE_IDR}));

    struct Case {
        int code, fieldOrder;
        std::vector<int> structures, ticks;
    };
    // A picture of three fields flips the parity the next one starts with, so the 2, 3, 2, 3
    // cadence returns to its first field after four pictures and 10 fields. Code 4 repeats whole
    // frames instead: two or three frames are 4 or 6 field ticks. Without pulldown a picture still
    // lasts 2.
    const Case cases[] = {
        {1,
         0,
         {PIC_STRUCT_TOP_BOTTOM, PIC_STRUCT_TOP_BOTTOM_TOP, PIC_STRUCT_BOTTOM_TOP,
          PIC_STRUCT_BOTTOM_TOP_BOTTOM},
         {2, 3, 2, 3}},
        {2,
         1,
         {PIC_STRUCT_BOTTOM_TOP_BOTTOM, PIC_STRUCT_TOP_BOTTOM, PIC_STRUCT_TOP_BOTTOM_TOP,
          PIC_STRUCT_BOTTOM_TOP},
         {3, 2, 3, 2}},
        {4, 0, {PIC_STRUCT_DOUBLE, PIC_STRUCT_TRIPLE, PIC_STRUCT_DOUBLE, PIC_STRUCT_TRIPLE}, {4, 6, 4, 6}},
        {0, 0, {PIC_STRUCT_AUTO, PIC_STRUCT_AUTO, PIC_STRUCT_AUTO, PIC_STRUCT_AUTO}, {2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        // The record is shared by all cases, so both fields are set each time and nothing carries
        // over from the case before.
        record.video_pulldown_flag = c.code;
        record.field_order = c.fieldOrder;
        std::vector<int> structures, ticks;
        for (int64_t i = 0; i < 4; ++i) {
            const auto structure = qv::encoder::pictureStructure(record, i);
            structures.push_back(structure.picStruct);
            ticks.push_back(structure.fieldTicks);
        }
        EXPECT_EQ(structures, c.structures) << c.code;
        EXPECT_EQ(ticks, c.ticks) << c.code;
        EXPECT_EQ(mapped(record).b_pic_struct, c.code != 0 ? 1 : 0) << c.code;
    }
}

} // namespace

namespace {

// The time base x264 gets: the record's timing where it counts whole units a frame, else the frame rate's.
TEST(X264Mapping, TheTimeBaseIsTheRecordsTimingWhereItFitsTheFrames) {
    struct Case {
        int unitsInTick, timeScale, pulldown;
        uint32_t timeBaseNum, timeBaseDen;
    };
    const Case cases[] = {
        {1, 50, 0, 1, 25},             // two ticks a frame
        {1, 25, 0, 1, 25},             // odd: x264 writes 1 / 50, the same rate
        {7, 50, 0, 1, 25},             // no whole ticks a frame: from the rate
        {0, 0, 0, 1, 25},              // no timing
        {1001, 60000, 1, 1001, 30000}, // soft pulldown: a unit of two field ticks
        {1001, 59999, 1, 2002, 59999}, // odd, with soft pulldown: still two field ticks
    };
    // In the first case a frame of 1/25 s is two ticks of 1/50, so the scale is halved to 1/25.
    // With 7/50 it would be 50 / (25 * 7), about 0.29 ticks, and the frame rate decides. An odd
    // scale can't be halved, so with pulldown the numerator doubles: 2 * 1001 / 59999.
    for (const auto& c : cases) {
        AVCEncoderSettings record = preset(kHighType, true);
        record.num_units_in_tick = c.unitsInTick;
        record.time_scale = c.timeScale;
        record.video_pulldown_flag = c.pulldown;
        // At this rate a frame averages 2.5 ticks of 1001/60000, the mean of the 2 and 3 field
        // pictures, so the pulldown cases keep the record's timing although the average is not
        // whole.
        if (c.pulldown != 0)
            record.frame_rate = 24000.0 / 1001;
        const x264_param_t param = mapped(record);
        EXPECT_EQ(param.i_timebase_num, c.timeBaseNum) << c.unitsInTick << "/" << c.timeScale;
        EXPECT_EQ(param.i_timebase_den, c.timeBaseDen) << c.unitsInTick << "/" << c.timeScale;
    }
}

} // namespace
