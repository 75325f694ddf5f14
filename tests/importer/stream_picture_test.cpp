// SPDX-License-Identifier: MIT
// Taking a stream's picture settings into a record: what is written, what stays, and what locks keep.

#include "settings/StreamPicture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using qv::settings::takePicture;

// Tests how takePicture copies a stream's size, rate, scan and sample format into an
// AVCEncoderSettings record, and how hasUnusualFrameRate judges a rate. Tests that need a known
// stream start from interlacedHd, a 1920x1080 interlaced 4:2:2 stream at 30000/1001, and change
// single members before the call. The record comes from filledRecord, whose byte pattern makes
// stray writes visible. Each takePicture test then checks the record in place, and some also check
// the returned list of written fields or the mask of locks that held something back.
MpegInStreamInfo interlacedHd() {
    MpegInStreamInfo info{};
    info.size = sizeof info;
    info.width = 1920;
    info.height = 1080;
    info.frame_rate_num = 30000;
    info.frame_rate_den = 1001;
    info.sar_width = 1;
    info.sar_height = 1;
    info.scan = MPEGIN_SCAN_INTERLACED;
    info.field_order = MPEGIN_FIELDS_BOTTOM_FIRST;
    info.pulldown = MPEGIN_PULLDOWN_NONE;
    info.chroma_format = MPEGIN_CHROMA_422;
    info.bit_depth_luma = 10;
    info.bit_depth_chroma = 10;
    return info;
}

// Fills the record with 0x11 bytes, so a write of zero shows up as clearly as any other. The
// interlace mode needs a real value because takePicture's result depends on the one already there,
// and 25.0 is a rate that differs from the stream's.
AVCEncoderSettings filledRecord() {
    AVCEncoderSettings record;
    std::memset(&record, 0x11, sizeof record);
    record.interlace_mode = 0;
    record.frame_rate = 25.0;
    return record;
}

TEST(StreamPicture, WritesThePictureFieldsAndNothingElse) {
    AVCEncoderSettings record = filledRecord();
    const AVCEncoderSettings before = record;
    const auto taken = takePicture(interlacedHd(), 0, record);

    EXPECT_EQ(record.def_horizontal_size, 1920);
    EXPECT_EQ(record.def_vertical_size, 1080);
    EXPECT_DOUBLE_EQ(record.frame_rate, 30000.0 / 1001.0);
    EXPECT_EQ(record.num_units_in_tick, 1001);
    // The time scale is twice the rate's numerator, 2 * 30000, since the timing counts two ticks a
    // frame: 60000 / (2 * 1001) is again 29.97.
    EXPECT_EQ(record.time_scale, 60000);
    EXPECT_EQ(record.drop_frame_timecode, 1);
    EXPECT_EQ(record.sar_width, 1);
    EXPECT_EQ(record.interlace_mode, 1);
    EXPECT_EQ(record.field_order, 1);
    EXPECT_EQ(record.video_pulldown_flag, 0);
    EXPECT_EQ(record.chroma_format, 3);
    EXPECT_EQ(record.bit_depth_luma, 10);
    EXPECT_EQ(record.bit_depth_chroma, 10);
    EXPECT_EQ(taken.keptLocks, 0u);
    // One entry for each field put back below; a field newly written by takePicture has to be
    // added to both the count and the list.
    EXPECT_EQ(taken.written.size(), 14u);

    // Every byte outside the written fields is as it was.
    AVCEncoderSettings restored = record;
    // Puts the old values back one by one, so that the byte compare at the end can only fail on a
    // field missing from this list.
    restored.def_horizontal_size = before.def_horizontal_size;
    restored.def_vertical_size = before.def_vertical_size;
    restored.frame_rate = before.frame_rate;
    restored.num_units_in_tick = before.num_units_in_tick;
    restored.time_scale = before.time_scale;
    restored.drop_frame_timecode = before.drop_frame_timecode;
    restored.sar_width = before.sar_width;
    restored.sar_height = before.sar_height;
    restored.interlace_mode = before.interlace_mode;
    restored.field_order = before.field_order;
    restored.video_pulldown_flag = before.video_pulldown_flag;
    restored.chroma_format = before.chroma_format;
    restored.bit_depth_luma = before.bit_depth_luma;
    restored.bit_depth_chroma = before.bit_depth_chroma;
    EXPECT_EQ(std::memcmp(&restored, &before, sizeof before), 0);
}

// A lock covers its whole group: the frame rate lock also holds the tick and time scale derived
// from the rate. Fields without a lock are still written in the same call.
TEST(StreamPicture, LockedFieldsKeepTheirValuesAndAreNamed) {
    AVCEncoderSettings record = filledRecord();
    const AVCEncoderSettings before = record;
    const auto taken = takePicture(interlacedHd(), QV_AVC_DLG_LOCK_SIZE | QV_AVC_DLG_LOCK_FRAME_RATE, record);
    EXPECT_EQ(record.def_horizontal_size, before.def_horizontal_size);
    EXPECT_EQ(record.def_vertical_size, before.def_vertical_size);
    EXPECT_EQ(record.frame_rate, 25.0);
    EXPECT_EQ(record.time_scale, before.time_scale);
    EXPECT_EQ(record.num_units_in_tick, before.num_units_in_tick);
    EXPECT_EQ(record.chroma_format, 3); // not lockable
    EXPECT_EQ(taken.keptLocks, QV_AVC_DLG_LOCK_SIZE | QV_AVC_DLG_LOCK_FRAME_RATE);

    // A lock that keeps what the stream says anyway is not worth naming.
    AVCEncoderSettings same = filledRecord();
    // The record already has the stream's 1:1 aspect, so the lock holds nothing back and its bit
    // stays out of keptLocks.
    same.sar_width = 1;
    same.sar_height = 1;
    EXPECT_EQ(takePicture(interlacedHd(), QV_AVC_DLG_LOCK_PIXEL_ASPECT, same).keptLocks, 0u);
}

// Modes 1 and 2 both suit an interlaced stream, so only 0 is raised to 1 and a chosen 2 survives.
// A progressive stream resets 2 to 0, while an unknown scan changes nothing.
TEST(StreamPicture, InterlacedStreamsKeepFieldOrMbaffCoding) {
    struct Case {
        int32_t before;
        int32_t scan;
        int32_t after;
    };
    for (const Case c : {Case{0, MPEGIN_SCAN_INTERLACED, 1}, Case{1, MPEGIN_SCAN_INTERLACED, 1},
                         Case{2, MPEGIN_SCAN_INTERLACED, 2}, Case{2, MPEGIN_SCAN_PROGRESSIVE, 0},
                         Case{2, MPEGIN_SCAN_UNKNOWN, 2}}) {
        AVCEncoderSettings record = filledRecord();
        record.interlace_mode = c.before;
        MpegInStreamInfo info = interlacedHd();
        info.scan = c.scan;
        takePicture(info, 0, record);
        EXPECT_EQ(record.interlace_mode, c.after) << c.before << " " << c.scan;
    }
}

// Zero width, height, rate, aspect, chroma format and bit depths count as unknown, just like the
// three explicit unknown constants, so not one byte of the record may change.
TEST(StreamPicture, UnknownValuesLeaveTheirFields) {
    MpegInStreamInfo info{};
    info.size = sizeof info;
    info.scan = MPEGIN_SCAN_UNKNOWN;
    info.field_order = MPEGIN_FIELDS_UNKNOWN;
    info.pulldown = MPEGIN_PULLDOWN_UNKNOWN;
    AVCEncoderSettings record = filledRecord();
    const AVCEncoderSettings before = record;
    EXPECT_TRUE(takePicture(info, 0, record).written.empty());
    EXPECT_EQ(std::memcmp(&record, &before, sizeof before), 0);
}

TEST(StreamPicture, SoftPulldownAndRatesBeyondTheTiming) {
    MpegInStreamInfo info = interlacedHd();
    info.scan = MPEGIN_SCAN_PROGRESSIVE;
    info.frame_rate_num = 24000;
    info.pulldown = MPEGIN_PULLDOWN_3_2;
    AVCEncoderSettings record = filledRecord();
    takePicture(info, 0, record);
    EXPECT_EQ(record.video_pulldown_flag, 2);
    // The timing counts the pictures as the pulldown shows them: 29.97 a second.
    EXPECT_EQ(record.num_units_in_tick, 1001);
    // 3:2 pulldown shows five frames for every four coded, so 24000 * 5 / 4 = 30000, doubled to
    // 60000.
    EXPECT_EQ(record.time_scale, 60000);

    // A rate whose doubled numerator overflows the timing fields leaves them alone.
    info.frame_rate_num = 2000000000;
    info.frame_rate_den = 1;
    // A fresh record keeps the 60000 of the first call from standing in for an untouched time
    // scale.
    record = filledRecord();
    const int32_t timeScale = record.time_scale;
    takePicture(info, 0, record);
    EXPECT_DOUBLE_EQ(record.frame_rate, 2e9);
    EXPECT_EQ(record.time_scale, timeScale);
}

// The ratio counts, not the pair of numbers: 50/2 passes as 25. The match must be tight, as
// 2997/100 is 29.97 and 30000/1001 is about 29.97003, and a whole number such as 20 can still be
// unusual.
TEST(StreamPicture, SaysWhichRatesAreNoBroadcastOrFilmRate) {
    const struct {
        int32_t num, den;
        bool unusual;
    } cases[] = {
        {25, 1, false},    {50, 2, false}, {30000, 1001, false}, {24000, 1001, false},
        {60, 1, false},    {20, 1, true},  {1140, 53, true}, // 21.509, an average of two rates
        {2997, 100, true},                                   // close to 29.97, but not it
        {0, 0, false},                                       // no rate: nothing to say
    };
    for (const auto& c : cases) {
        MpegInStreamInfo info = interlacedHd();
        info.frame_rate_num = c.num;
        info.frame_rate_den = c.den;
        EXPECT_EQ(qv::settings::hasUnusualFrameRate(info), c.unusual) << c.num << "/" << c.den;
    }
}

} // namespace
