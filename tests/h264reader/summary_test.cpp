// SPDX-License-Identifier: MIT
// The stream summary of streams made with known settings: what each setting shows in the summary.

#include "StreamFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using qv::h264::StreamSummary;

// Reads sample H.264 streams from files and checks the summary the reader makes of them. A table
// pairs each stream with a function that knows what its setting must show; one test goes through
// the table, makes the checks common to all rows and then hands the summary to the row's function.
// The other tests feed one stream in pieces of several sizes and compare with a single feed, and
// read damaged files, which must give an error or no picture.
struct SummaryCase {
    const char* stream;
    // Returns void because the ASSERT macros need it; a failed one leaves this function only, and
    // the loop goes on to the next stream.
    std::function<void(const StreamSummary&)> expect;
};

const SummaryCase kCases[] = {
    {"baseline-cavlc.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.sps.profileIdc, 66);
         EXPECT_EQ(s.frames, 6u);
         // Baseline has no CABAC, so the count must be zero.
         EXPECT_EQ(s.cabacFrames, 0u);
         EXPECT_EQ(s.idrFrames, 2u);
         // Six frames with two IDR frames, the second 3 frames after the first.
         EXPECT_EQ(s.idrDistances.largest(), 3);
         EXPECT_EQ(s.sps.displayWidth(), 64);
         EXPECT_EQ(s.sps.displayHeight(), 48);
     }},
    {"main-cabac.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.sps.profileIdc, 77);
         // Compared with the frame count rather than a number: every frame must use CABAC.
         EXPECT_EQ(s.cabacFrames, s.frames);
         EXPECT_EQ(s.longestBRun, 2);
         // B frames are present, but none serves as a reference.
         EXPECT_EQ(s.bipredictedReferenceFrames, 0u);
         EXPECT_EQ(s.transform8x8Frames, 0u);
     }},
    {"high-8x8.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.sps.profileIdc, 100);
         EXPECT_EQ(s.transform8x8Frames, s.frames);
         EXPECT_EQ(s.longestBRun, 3);
         // Here some B frames are references themselves, as in a pyramid.
         EXPECT_GT(s.bipredictedReferenceFrames, 0u);
     }},
    {"pyramid-strict.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.frames, 12u);
         EXPECT_EQ(s.longestBRun, 3);
         EXPECT_GT(s.bipredictedReferenceFrames, 0u);
         EXPECT_EQ(s.idrFrames, 1u);
         // With 12 frames and a single IDR frame, 12 means that the count includes the IDR frame
         // itself.
         EXPECT_EQ(s.framesAfterLastIdr, 12);
     }},
    {"slices.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.slicesPerPicture.largest(), 4);
         // Largest and most common agree, so 4 is the usual count and not one odd picture.
         EXPECT_EQ(s.slicesPerPicture.mostCommon(), 4);
         EXPECT_EQ(s.accessUnitDelimiters, s.frames);
     }},
    {"hrd-cbr.264",
     [](const StreamSummary& s) {
         const auto& hrd = s.sps.vui.nalHrd;
         // The entries at index 0 below mean something only when the HRD is present, so the row
         // stops here without it.
         ASSERT_TRUE(hrd.present);
         EXPECT_FALSE(s.sps.vui.vclHrd.present);
         EXPECT_TRUE(hrd.cbr[0]);
         // Integer division rounds down to the unit: 300000 / 64 is 4687, and 4687 * 64 is 299968.
         EXPECT_EQ(hrd.bitRate(0), 300000 / 64 * 64); // the HRD's unit is 64 bit/s here
         EXPECT_EQ(hrd.cpbSize(0), 600000);
         // One buffering period message for each IDR frame.
         EXPECT_EQ(s.bufferingPeriods, s.idrFrames);
         EXPECT_TRUE(s.hasInitialCpbRemovalDelay);
     }},
    {"hrd-vbr.264",
     [](const StreamSummary& s) {
         EXPECT_FALSE(s.sps.vui.nalHrd.cbr[0]);
         // Rounded down as above: 7812 * 64 is 499968.
         EXPECT_EQ(s.sps.vui.nalHrd.bitRate(0), 500000 / 64 * 64);
         EXPECT_EQ(s.sps.vui.nalHrd.cpbSize(0), 400000);
     }},
    {"mbaff-tff.264",
     [](const StreamSummary& s) {
         EXPECT_FALSE(s.sps.frameMbsOnly);
         EXPECT_EQ(s.mbaffFrames, s.frames);
         EXPECT_GT(s.topFieldFirst, 0u);
         // With the zero here, no frame may be counted under the wrong field order.
         EXPECT_EQ(s.bottomFieldFirst, 0u);
     }},
    {"mbaff-bff.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.topFieldFirst, 0u);
         EXPECT_GT(s.bottomFieldFirst, 0u);
     }},
    {"high422-10bit.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.sps.profileIdc, 122);
         // 2 stands for 4:2:2 chroma.
         EXPECT_EQ(s.sps.chromaFormatIdc, 2);
         EXPECT_EQ(s.sps.bitDepthLuma, 10);
         EXPECT_EQ(s.sps.bitDepthChroma, 10);
     }},
    {"high444.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.sps.profileIdc, 244);
         // 3 stands for 4:4:4 chroma.
         EXPECT_EQ(s.sps.chromaFormatIdc, 3);
     }},
    {"vui-colour.264",
     [](const StreamSummary& s) {
         const auto& vui = s.sps.vui;
         EXPECT_EQ(vui.videoFormat, 1);
         EXPECT_TRUE(vui.videoFullRange);
         EXPECT_EQ(vui.colourPrimaries, 1);
         EXPECT_EQ(vui.transferCharacteristics, 1);
         EXPECT_EQ(vui.matrixCoefficients, 1);
         // 4 is an entry in the standard's table of sample aspect ratios, 16:11. The stream holds
         // only the index, so the reader has to fill in the width and height checked next.
         EXPECT_EQ(vui.aspectRatioIdc, 4);
         EXPECT_EQ(vui.sarWidth, 16);
         EXPECT_EQ(vui.sarHeight, 11);
         // Two ticks make a frame, so 100 ticks a second are 50 frames.
         EXPECT_EQ(vui.timeScale, 100u);
         EXPECT_EQ(vui.numUnitsInTick, 1u);
     }},
    {"sar-extended.264",
     [](const StreamSummary& s) {
         // 255 says that the ratio is written out in the stream, so 7 and 5 are read and not
         // looked up.
         EXPECT_EQ(s.sps.vui.aspectRatioIdc, 255);
         EXPECT_EQ(s.sps.vui.sarWidth, 7);
         EXPECT_EQ(s.sps.vui.sarHeight, 5);
     }},
    {"pic-struct.264",
     [](const StreamSummary& s) {
         EXPECT_TRUE(s.sps.vui.picStructPresent);
         EXPECT_EQ(s.pictureTimings, s.frames);
         // 0 is a whole frame, 3 and 4 are two fields with the top or the bottom first. Their sum
         // equals the frames, so no picture repeats a field.
         EXPECT_EQ(s.picStructs[0] + s.picStructs[3] + s.picStructs[4], s.frames);
         // 60000 / 1001 ticks a second, two to a frame, give 29.97 frames a second.
         EXPECT_EQ(s.sps.vui.timeScale, 60000u);
         EXPECT_EQ(s.sps.vui.numUnitsInTick, 1001u);
     }},
    {"pulldown.264",
     [](const StreamSummary& s) {
         EXPECT_TRUE(s.sps.vui.picStructPresent);
         // 5 and 6 are pictures of three fields, the first one repeated; pulldown must produce
         // some.
         EXPECT_GT(s.picStructs[5] + s.picStructs[6], 0u);
         EXPECT_EQ(s.firstPicStruct, 3); // 2:3: two fields first, top first
     }},
    {"scaling-lists.264", [](const StreamSummary& s) { EXPECT_TRUE(s.pps.scalingMatrixPresent); }},
    {"weighted-deblock.264",
     [](const StreamSummary& s) {
         EXPECT_GT(s.weightedPredictionFrames, 0u);
         EXPECT_EQ(s.loopFilterOffSlices, 0u);
         EXPECT_TRUE(s.hasLoopFilterOffsets);
         EXPECT_FALSE(s.loopFilterOffsetsVary);
         // Stored halved, as in the slice header: -2 and 1 mean filter offsets of -4 and 2.
         EXPECT_EQ(s.alphaC0OffsetDiv2, -2);
         EXPECT_EQ(s.betaOffsetDiv2, 1);
     }},
    {"no-deblock.264",
     [](const StreamSummary& s) {
         EXPECT_EQ(s.loopFilterOffSlices, s.slices);
         // A slice that turns the filter off carries no offsets, so there are none to report.
         EXPECT_FALSE(s.hasLoopFilterOffsets);
     }},
    {"cropped.264",
     [](const StreamSummary& s) {
         EXPECT_TRUE(s.sps.frameCropping);
         // Coded sizes are multiples of 16, so 70 by 38 can only come from applying the cropping.
         EXPECT_EQ(s.sps.displayWidth(), 70);
         EXPECT_EQ(s.sps.displayHeight(), 38);
     }},
};

TEST(StreamSummary, ShowsWhatEachSettingMade) {
    for (const auto& row : kCases) {
        // Adds the stream's name to failures, which the functions in the table don't print
        // themselves.
        SCOPED_TRACE(row.stream);
        const StreamSummary summary = qv::testing::summaryOf(qv::testing::streamBytes(row.stream));
        EXPECT_EQ(summary.errors, 0u) << summary.firstError;
        EXPECT_TRUE(summary.hasPicture);
        EXPECT_EQ(summary.parameterChanges, 0u);
        row.expect(summary);
    }
}

TEST(StreamSummary, IsTheSameWhateverThePiecesTheBytesArriveIn) {
    const auto bytes = qv::testing::streamBytes("slices.264");
    // A piece as large as the stream makes a single feed, the measure for the others.
    const StreamSummary whole = qv::testing::summaryOf(bytes, bytes.size());
    // Pieces of 1, 2 and 3 bytes split start codes and headers; 7 and 64 cut at other places.
    for (const size_t piece : {1u, 2u, 3u, 7u, 64u}) {
        const StreamSummary pieces = qv::testing::summaryOf(bytes, piece);
        EXPECT_EQ(pieces.nalUnits, whole.nalUnits) << piece;
        EXPECT_EQ(pieces.frames, whole.frames) << piece;
        EXPECT_EQ(pieces.videoBytes, whole.videoBytes) << piece;
        EXPECT_EQ(pieces.slicesPerPicture.largest(), whole.slicesPerPicture.largest()) << piece;
    }
}

// Damaged and foreign bytes give an error in words, never a crash.
TEST(StreamSummary, DamagedStreamsGiveErrors) {
    for (const char* name : {"junk-sps.264", "cut.264"}) {
        SCOPED_TRACE(name);
        const StreamSummary summary = qv::testing::summaryOf(qv::testing::streamBytes(name));
        EXPECT_EQ(summary.errors, 1u);
        // Type 7 is the SPS. Without a valid one no slice can be read, hence no picture below.
        EXPECT_NE(summary.firstError.find("NAL unit 1 (type 7)"), std::string::npos) << summary.firstError;
        EXPECT_FALSE(summary.hasPicture);
    }
    const StreamSummary junk = qv::testing::summaryOf(qv::testing::streamBytes("junk.264"));
    EXPECT_FALSE(junk.hasPicture);
    // Bytes before a start code are counted, so foreign data leaves a trace even without a unit to
    // report.
    EXPECT_GT(junk.leadingBytes, 0u);
}

} // namespace
