// SPDX-License-Identifier: MIT
// The parts of encode that need no encoder: the constant frame rate and the bit rates of the summary.

#include "EncodeProgress.h"
#include "FrameTiming.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using avcconfig::EncodeProgress;
using avcconfig::FrameTiming;

struct TimingCase {
    const char* what;
    int64_t frameDuration;
    std::vector<int64_t> pts;
    std::vector<int64_t> copies; // of each picture
};

TEST(FrameTiming, EachPictureFillsTheSlotsUpToTheNext) {
    const TimingCase cases[] = {
        {"the same rate", 1000, {0, 1000, 2000, 3000}, {1, 1, 1, 1}},
        {"the same rate, a little off", 1000, {0, 1020, 1990, 2980}, {1, 1, 1, 1}},
        {"twice the rate keeps the pictures on the slots", 2, {0, 1, 2, 3, 4, 5}, {1, 0, 1, 0, 1, 0}},
        {"half the rate repeats", 1, {0, 2, 4}, {1, 2, 2}},
        {"a gap is filled", 10, {0, 10, 50, 60}, {1, 1, 4, 1}},
        {"a picture from the past is dropped", 10, {0, 10, 5, -3, 20}, {1, 1, 0, 0, 1}},
        {"25 to 29.97 fps in 1/30000 s", 1001, {0, 1200, 2400, 3600, 4800, 6000}, {1, 1, 1, 2, 1, 1}},
    };
    for (const TimingCase& c : cases) {
        FrameTiming timing(c.frameDuration);
        std::vector<int64_t> copies;
        int64_t next = 0;
        for (const int64_t pts : c.pts) {
            const FrameTiming::Slots slots = timing.place(pts);
            EXPECT_EQ(slots.first, next) << c.what << " at " << pts; // no slot is skipped or doubled
            next += slots.count;
            copies.push_back(slots.count);
        }
        EXPECT_EQ(copies, c.copies) << c.what;
    }
}

TEST(FrameTiming, TheLastPictureFillsTheSlotsUntilItEnds) {
    FrameTiming timing(10);
    EXPECT_EQ(timing.place(0).count, 1);
    EXPECT_EQ(timing.place(50).count, 5); // slots 1 to 5
    const FrameTiming::Slots last = timing.finish(100);
    EXPECT_EQ(last.first, 6);
    EXPECT_EQ(last.count, 4); // slots 6 to 9: the picture at 50 lasts until 100
    EXPECT_EQ(timing.finish(100).count, 0);
    FrameTiming early(10);
    early.place(0);
    early.place(30);
    EXPECT_EQ(early.finish(20).count, 0); // an end before the slots sent adds nothing
}

TEST(EncodeProgress, ThePeakIsTheBusiestSecond) {
    EncodeProgress progress(4, 0, nullptr); // four frames a second
    for (const int64_t bytes : {1000, 1000, 1000, 1000, 5000, 1000, 1000, 1000, 1000})
        progress.unitWritten(bytes);
    EXPECT_EQ(progress.unitsWritten(), 9);
    EXPECT_DOUBLE_EQ(progress.secondsCoded(), 2.25);
    EXPECT_DOUBLE_EQ(progress.averageBitRate(), 13000 * 8 / 2.25);
    EXPECT_DOUBLE_EQ(progress.peakBitRate(), 8000.0 * 8); // any four units holding the 5000
}

TEST(EncodeProgress, AStreamShorterThanASecondPeaksOverItsLength) {
    EncodeProgress progress(25, 0, nullptr);
    progress.unitWritten(1000);
    progress.unitWritten(3000);
    EXPECT_DOUBLE_EQ(progress.peakBitRate(), 2000.0 * 8 * 25);
    EXPECT_DOUBLE_EQ(progress.averageBitRate(), progress.peakBitRate());
}

TEST(EncodeProgress, BitRatesReadAsUnits) {
    EXPECT_EQ(avcconfig::bitRateText(4e6), "4.00 Mbit/s");
    EXPECT_EQ(avcconfig::bitRateText(850e3), "850 kbit/s");
}

} // namespace
