// SPDX-License-Identifier: MIT
// The level check against the project's own reference: the level table written here as integers (not
// taken from the library) and an exact calculator over it. Every case compares the check's level
// findings with what the calculator says: which limits of the set level break, which level is the lowest
// that fits, and, when none does, which limits of the highest level break.

#include "encoder/EncoderLibraryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using qv::testing::contains;
using qv::testing::EncoderLibrary;
using qv::testing::joined;

struct RefLevel {
    const char* name;
    int listId; // 0: not in the record's level list
    int64_t maxMbps, maxFs, maxDpbMbs, maxBrKbps, maxCpbKbit;
    int verticalMv;
    bool progressiveOnly;
};

// clang-format off
constexpr RefLevel kRef[] = {
    {"1.0", 10, 1485,     99,     396,    64,     175,    64,   true},
    {"1b",  0,  1485,     99,     396,    128,    350,    64,   true},
    {"1.1", 11, 3000,     396,    900,    192,    500,    128,  true},
    {"1.2", 12, 6000,     396,    2376,   384,    1000,   128,  true},
    {"1.3", 13, 11880,    396,    2376,   768,    2000,   128,  true},
    {"2.0", 20, 11880,    396,    2376,   2000,   2000,   128,  true},
    {"2.1", 21, 19800,    792,    4752,   4000,   4000,   256,  false},
    {"2.2", 22, 20250,    1620,   8100,   4000,   4000,   256,  false},
    {"3.0", 30, 40500,    1620,   8100,   10000,  10000,  256,  false},
    {"3.1", 31, 108000,   3600,   18000,  14000,  14000,  512,  false},
    {"3.2", 32, 216000,   5120,   20480,  20000,  20000,  512,  false},
    {"4.0", 40, 245760,   8192,   32768,  20000,  25000,  512,  false},
    {"4.1", 41, 245760,   8192,   32768,  50000,  62500,  512,  false},
    {"4.2", 42, 522240,   8704,   34816,  50000,  62500,  512,  true},
    {"5.0", 50, 589824,   22080,  110400, 135000, 135000, 512,  true},
    {"5.1", 51, 983040,   36864,  184320, 240000, 240000, 512,  true},
    {"5.2", 0,  2073600,  36864,  184320, 240000, 240000, 512,  true},
    {"6.0", 0,  4177920,  139264, 696320, 240000, 240000, 8192, true},
    {"6.1", 0,  8355840,  139264, 696320, 480000, 480000, 8192, true},
    {"6.2", 0,  16711680, 139264, 696320, 800000, 800000, 8192, true},
};
// clang-format on
constexpr int kLevelCount = static_cast<int>(std::size(kRef));
constexpr int kHighestInterlaced = 12; // 4.1

struct Profile {
    int id;
    const char* name;
    int64_t factor;
};
constexpr Profile kBaseline{0, "Baseline", 1000}, kMain{1, "Main", 1000}, kHigh{3, "High", 1250};

enum Structure { kProgressive = 0, kInterlaced = 1, kMbaff = 2 };

// A stream as the calculator sees it; the frame rate is the exact fraction the record carries.
struct Stream {
    Profile profile = kMain;
    int width = 16, height = 16;
    Structure structure = kProgressive;
    int64_t rateNum = 1, rateDen = 1;
    // The rate as timing and frame_rate agreeing (two ticks a frame, or one), as frame_rate alone (a
    // double that holds the fraction exactly), or as frame_rate with timing of another rate, which the
    // check has to ignore.
    enum { kAgreeingTiming, kOneTickTiming, kNoTiming, kOtherTiming } timing = kAgreeingTiming;
    int64_t peakBits = 64000;
    int64_t bufferBits = 64000;
    int refs = 1;
    int setLevel = 0; // index into kRef of an offered level
};

struct Grid {
    int64_t w, h, fs;
};
Grid gridOf(const Stream& s) {
    const int64_t w = (s.width + 15) / 16;
    int64_t h = (s.height + 15) / 16;
    if (s.structure != kProgressive)
        h += h % 2;
    return {w, h, w * h};
}

// Which limits of a level break; the exact arithmetic of the table.
struct Breaks {
    bool frameSize, sides, mbRate, bitRate, buffer, refs, interlace;
    bool any() const { return frameSize || sides || mbRate || bitRate || buffer || refs || interlace; }
};
int64_t dpbFramesOf(const Stream& s, const RefLevel& l) {
    return std::min<int64_t>(l.maxDpbMbs / gridOf(s).fs, 16);
}

Breaks breaksOf(const Stream& s, const RefLevel& l) {
    const Grid g = gridOf(s);
    const int64_t dpbFrames = dpbFramesOf(s, l);
    return {g.fs > l.maxFs,
            g.w * g.w > 8 * l.maxFs || g.h * g.h > 8 * l.maxFs,
            g.fs * s.rateNum > l.maxMbps * s.rateDen,
            s.peakBits > l.maxBrKbps * s.profile.factor,
            s.bufferBits > l.maxCpbKbit * s.profile.factor,
            s.refs > dpbFrames,
            s.structure != kProgressive && l.progressiveOnly};
}

std::optional<int> lowestFitting(const Stream& s, bool offeredOnly = false) {
    for (int i = 0; i < kLevelCount; ++i)
        if ((kRef[i].listId != 0 || !offeredOnly) && !breaksOf(s, kRef[i]).any())
            return i;
    return std::nullopt;
}

// A piece of the line the check prints for each broken limit of a level.
void addLimitPieces(std::vector<std::string>& pieces, const Stream& s, const RefLevel& l,
                    bool withInterlace) {
    const Breaks b = breaksOf(s, l);
    const std::string name = l.name;
    if (b.frameSize)
        pieces.push_back(" macroblocks; level " + name + " allows at most " + std::to_string(l.maxFs) + ".");
    if (b.sides)
        pieces.push_back(" macroblocks is too wide or too tall for level " + name + ",");
    if (b.mbRate)
        pieces.push_back(" macroblocks per second; level " + name + " allows at most " +
                         std::to_string(l.maxMbps) + ",");
    if (b.bitRate)
        pieces.push_back(" kbit/s exceeds level " + name + " with profile " + s.profile.name + ",");
    if (b.buffer)
        pieces.push_back(" kbit exceeds level " + name + " with profile " + s.profile.name + ",");
    if (b.refs && dpbFramesOf(s, l) > 0)
        pieces.push_back(" reference frames exceed level " + name + ",");
    if (withInterlace && b.interlace)
        pieces.push_back("Level " + name + " allows progressive pictures only.");
}

// What the check must say about levels, one piece per line, from the calculator alone.
std::vector<std::string> expectedFindings(const Stream& s) {
    std::vector<std::string> pieces;
    const RefLevel& set = kRef[s.setLevel];
    if (!breaksOf(s, set).any())
        return pieces;
    addLimitPieces(pieces, s, set, true);
    const auto fit = lowestFitting(s);
    if (fit) {
        const auto offeredFit = lowestFitting(s, true);
        const std::string name = kRef[*fit].name;
        if (kRef[*fit].listId != 0)
            pieces.push_back("Level " + name + " would fit this stream.");
        else if (offeredFit)
            pieces.push_back("Level " + name + " would fit this stream but is not offered; level " +
                             kRef[*offeredFit].name + " is the lowest offered level that fits.");
        else
            pieces.push_back("Level " + name + " would fit this stream; the highest level offered is 5.1.");
        return pieces;
    }
    const bool interlaced = s.structure != kProgressive;
    const int highest = interlaced ? kHighestInterlaced : kLevelCount - 1;
    if (interlaced) {
        pieces.push_back("No H.264 level fits this stream with interlaced coding, not even level 4.1:");
        Stream progressive = s;
        progressive.structure = kProgressive;
        if (const auto progressiveFit = lowestFitting(progressive))
            pieces.push_back(std::string("With progressive coding, level ") + kRef[*progressiveFit].name +
                             " would fit this stream.");
    } else {
        pieces.push_back("No H.264 level fits this stream, not even level 6.2, the highest.");
    }
    if (highest != s.setLevel)
        addLimitPieces(pieces, s, kRef[highest], false);
    return pieces;
}

class LevelCheck : public EncoderLibrary {
protected:
    AVCEncoderSettings recordOf(const Stream& s) {
        AVCEncoderSettings r = preset(2, true); // Main, no delivery format
        r.profile_id = s.profile.id;
        r.level_id = kRef[s.setLevel].listId;
        r.def_horizontal_size = s.width;
        r.def_vertical_size = s.height;
        r.interlace_mode = s.structure;
        r.frame_rate = static_cast<double>(s.rateNum) / static_cast<double>(s.rateDen);
        // Two ticks per frame, as the presets write the timing.
        r.num_units_in_tick = 0;
        r.time_scale = 0;
        if (s.timing == Stream::kAgreeingTiming) {
            const bool halves = s.rateDen % 2 == 0;
            r.time_scale = static_cast<int32_t>(halves ? s.rateNum : 2 * s.rateNum);
            r.num_units_in_tick = static_cast<int32_t>(halves ? s.rateDen / 2 : s.rateDen);
        } else if (s.timing == Stream::kOneTickTiming) {
            r.time_scale = static_cast<int32_t>(s.rateNum);
            r.num_units_in_tick = static_cast<int32_t>(s.rateDen);
        } else if (s.timing == Stream::kOtherTiming) {
            r.time_scale = 50;
            r.num_units_in_tick = 1;
        }
        r.bit_rate_mode = 2;
        r.max_bit_rate = static_cast<int32_t>(s.peakBits);
        r.bit_rate = r.max_bit_rate;
        r.vbv_buffer_units = 1;
        r.bit_rate_buffer_size = static_cast<int32_t>(s.bufferBits);
        r.vbv_buffer_fullness = r.vbv_buffer_fullness_trg = 0;
        r.num_reference_frames = s.refs;
        r.reordering_delay = 1;
        r.idr_interval = 1;
        r.entropy_coding_mode = 0;
        r.me_weighted_p_mode = 0;
        r.search_range = 16;
        return r;
    }

    // The check's level findings against the calculator's; a description of the difference, or empty.
    std::string compare(const Stream& s) {
        AVCEncoderSettings r = recordOf(s);
        check(r);
        std::vector<std::string> levelLines;
        for (const auto& line : messages_.errors)
            if (line.find("evel ") != std::string::npos)
                levelLines.push_back(line);
        const auto expected = expectedFindings(s);
        bool same = levelLines.size() == expected.size();
        for (const auto& piece : expected)
            same = same && contains(levelLines, piece);
        if (same)
            return {};
        std::string text = "expected pieces:\n" + joined(expected) + "level errors:\n" + joined(levelLines);
        return text;
    }

    void expectAgrees(const Stream& s, const std::string& what) {
        const std::string difference = compare(s);
        EXPECT_TRUE(difference.empty()) << what << "\n" << difference;
    }
};

std::string describe(const Stream& s, const std::string& kind, bool above) {
    return kind + (above ? " one above" : " at the limit") + ", " + std::to_string(s.width) + " x " +
           std::to_string(s.height) + " structure " + std::to_string(s.structure) + " at " +
           std::to_string(s.rateNum) + "/" + std::to_string(s.rateDen) + " fps, set level " +
           kRef[s.setLevel].name;
}

// The widest near-square picture of at most `mbs` macroblocks that keeps both sides within the level's
// limit; `evenRows` for interlaced coding, whose picture height in macroblocks is rounded up to even.
Stream pictureOf(int64_t mbs, bool evenRows) {
    int64_t h = 1;
    while ((h + 1) * (h + 1) <= mbs)
        ++h;
    if (evenRows && h % 2 != 0)
        --h;
    h = std::max<int64_t>(h, evenRows ? 2 : 1);
    Stream s;
    s.width = static_cast<int>(mbs / h * 16);
    s.height = static_cast<int>(h * 16);
    return s;
}

constexpr int kLevelOneIndex = 0;

// At, and one unit above, every limit of every level: the check agrees with the calculator, both with the
// set level at level 1 (so it has to name the lowest level that fits) and at the level itself.
TEST_F(LevelCheck, EveryLimitOfEveryLevelAtAndOneAbove) {
    struct Rate {
        int64_t num, den;
    };
    const Rate fractional[] = {{200, 3},      {30000, 1001},  {24000, 1001},
                               {60000, 1001}, {120000, 1001}, {240000, 1001}};
    int cases = 0;
    for (int li = 0; li < kLevelCount; ++li) {
        const RefLevel& l = kRef[li];
        std::vector<Structure> structures{kProgressive};
        if (!l.progressiveOnly)
            structures.insert(structures.end(), {kInterlaced, kMbaff});
        // (at, above) pairs, each with the calculator's word on the level itself.
        std::vector<std::pair<Stream, std::string>> pairs;
        auto addPair = [&](Stream at, Stream above, const std::string& kind) {
            EXPECT_FALSE(breaksOf(at, l).any()) << l.name << " " << describe(at, kind, false);
            EXPECT_TRUE(breaksOf(above, l).any()) << l.name << " " << describe(above, kind, true);
            pairs.emplace_back(at, kind);
            pairs.emplace_back(above, kind + "+");
        };
        for (const Structure structure : structures) {
            const bool evenRows = structure != kProgressive;
            Stream at = pictureOf(l.maxFs, evenRows);
            at.structure = structure;
            at.profile = structure == kProgressive ? kBaseline : kMain;
            // Frame size: one more macroblock column.
            Stream above = at;
            above.width += 1;
            addPair(at, above, "frame size");
            // Macroblock rate exactly at the limit, as the timing's fraction, and one macroblock more.
            const Grid g = gridOf(at);
            Stream rateAt = at;
            rateAt.rateNum = l.maxMbps;
            rateAt.rateDen = g.fs;
            Stream rateAbove = rateAt;
            rateAbove.rateNum += 1;
            addPair(rateAt, rateAbove, "macroblock rate");
            // Common fractional rates: the widest picture within, and one macroblock column more.
            for (const Rate rate : fractional) {
                const int64_t mbs = l.maxMbps * rate.den / rate.num;
                if (mbs > l.maxFs || mbs < 4)
                    continue;
                Stream within = pictureOf(mbs, evenRows);
                within.structure = structure;
                within.profile = at.profile;
                within.rateNum = rate.num;
                within.rateDen = rate.den;
                if (breaksOf(within, l).any())
                    continue; // rounding the picture to whole rows overshoots; the exact case covers it
                Stream wider = within;
                wider.width += 16;
                if (!breaksOf(wider, l).mbRate)
                    continue;
                addPair(within, wider, "fractional rate");
            }
            // Reference frames at the picture buffer's limit for the largest picture, and one more.
            Stream refsAt = at;
            refsAt.refs = static_cast<int>(std::min<int64_t>(l.maxDpbMbs / g.fs, 16));
            Stream refsAbove = refsAt;
            refsAbove.refs += 1;
            addPair(refsAt, refsAbove, "reference frames");
        }
        // A picture side at the limit of its square, and one macroblock longer.
        int side = 1;
        while ((side + 1) * (side + 1) <= 8 * l.maxFs)
            ++side;
        Stream sideAt;
        sideAt.width = side * 16;
        Stream sideAbove = sideAt;
        sideAbove.width += 16;
        addPair(sideAt, sideAbove, "picture side");
        // Bit rate and buffer at the limit with each rate factor, and one bit more.
        for (const Profile profile : {kBaseline, kHigh}) {
            Stream rateAt;
            rateAt.profile = profile;
            rateAt.peakBits = l.maxBrKbps * profile.factor;
            rateAt.bufferBits = 1000;
            Stream rateAbove = rateAt;
            rateAbove.peakBits += 1;
            addPair(rateAt, rateAbove, "bit rate");
            Stream bufferAt;
            bufferAt.profile = profile;
            bufferAt.peakBits = 1000;
            bufferAt.bufferBits = l.maxCpbKbit * profile.factor;
            Stream bufferAbove = bufferAt;
            bufferAbove.bufferBits += 1;
            addPair(bufferAt, bufferAbove, "buffer");
        }
        for (auto [stream, kind] : pairs) {
            for (const int setLevel : {kLevelOneIndex, li}) {
                if (kRef[setLevel].listId == 0)
                    continue;
                stream.setLevel = setLevel;
                expectAgrees(stream, std::string(l.name) + " " + describe(stream, kind, false));
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 400);
}

// Seeded records placed around each level's limits, with exact timing fractions, rates given only as
// frame_rate, disagreeing timing, every structure, and rate factors 1000 and 1250.
TEST_F(LevelCheck, RandomRecordsAroundTheLimitsAgreeWithTheExactCalculator) {
    std::mt19937 random(20261224);
    auto pick = [&random](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    std::vector<int> offered;
    for (int i = 0; i < kLevelCount; ++i)
        if (kRef[i].listId != 0)
            offered.push_back(i);
    const int64_t commonRates[][2] = {{200, 3},       {30000, 1001}, {24000, 1001}, {60000, 1001},
                                      {120000, 1001}, {25, 1},       {50, 1},       {24, 1}};

    constexpr int kRecords = 3000;
    int disagreements = 0;
    for (int n = 0; n < kRecords; ++n) {
        const RefLevel& l = kRef[pick(0, kLevelCount - 1)];
        const RefLevel& neighbour = kRef[std::clamp<int64_t>(&l - kRef + pick(-1, 1), 0, kLevelCount - 1)];
        Stream s;
        s.structure = static_cast<Structure>(pick(0, 2));
        s.profile = pick(0, 1) == 0 ? kMain : kHigh;
        if (s.structure == kProgressive && pick(0, 3) == 0)
            s.profile = kBaseline;
        s.setLevel = offered[static_cast<size_t>(pick(0, static_cast<int64_t>(offered.size()) - 1))];

        // A picture around the level's frame size, or a small one so that other limits decide.
        const int64_t mbs = pick(0, 3) == 0 ? pick(1, 99) : std::max<int64_t>(1, l.maxFs + pick(-2, 2));
        int64_t h =
            std::max<int64_t>(1, static_cast<int64_t>(std::sqrt(static_cast<double>(mbs)) *
                                                      (0.5 + static_cast<double>(pick(0, 100)) / 100)));
        const int64_t w = std::max<int64_t>(1, mbs / h + pick(-1, 1));
        s.width = static_cast<int>(w * 16 - pick(0, 15));
        s.height = static_cast<int>(h * 16 - pick(0, 15));
        const Grid g = gridOf(s);

        switch (pick(0, 3)) {
        case 0: // the macroblock rate limit as an exact fraction, just at it or one macroblock off
            s.rateNum = std::max<int64_t>(1, l.maxMbps + pick(-1, 1));
            s.rateDen = g.fs;
            if (pick(0, 1) == 0)
                s.timing = Stream::kOneTickTiming;
            break;
        case 1: { // a common rate with its timing
            const auto& rate = commonRates[pick(0, 7)];
            s.rateNum = rate[0];
            s.rateDen = rate[1];
            if (pick(0, 1) == 0)
                s.timing = Stream::kOneTickTiming;
            break;
        }
        default: { // frame_rate alone, or with timing that disagrees: a binary fraction near the limit
            s.timing = pick(0, 1) == 0 ? Stream::kNoTiming : Stream::kOtherTiming;
            s.rateDen = 1024;
            s.rateNum = std::max<int64_t>(1, l.maxMbps * 1024 / g.fs + pick(-1, 1));
            const double rate = static_cast<double>(s.rateNum) / 1024;
            bool nearCommon = false;
            for (const auto& common : commonRates)
                nearCommon = nearCommon || std::fabs(rate - static_cast<double>(common[0]) /
                                                                static_cast<double>(common[1])) < 0.002;
            if (nearCommon || rate > 1e6)
                continue;
            break;
        }
        }
        if (s.rateNum / s.rateDen > 100000)
            continue;

        const int64_t rateLimit = neighbour.maxBrKbps * s.profile.factor;
        s.peakBits = pick(0, 2) == 0 ? pick(1000, rateLimit) : rateLimit + pick(-1, 1);
        const int64_t bufferLimit = neighbour.maxCpbKbit * s.profile.factor;
        s.bufferBits = pick(0, 2) == 0 ? pick(1000, bufferLimit) : bufferLimit + pick(-1, 1);
        const int64_t dpbFrames = std::min<int64_t>(l.maxDpbMbs / std::max<int64_t>(g.fs, 1), 16);
        s.refs = static_cast<int>(std::clamp<int64_t>(dpbFrames + pick(0, 1), 1, 16));

        const std::string difference = compare(s);
        if (!difference.empty() && ++disagreements <= 5)
            ADD_FAILURE() << describe(s, "random record", false) << "\n" << difference;
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace

// The findings a user reads, word for word: the limits broken with both values, and the level that fits,
// also where the level list cannot hold it.
TEST_F(LevelCheck, FindingsNameEachBrokenLimitAndTheLevelThatFits) {
    struct Case {
        const char* name;
        Stream stream;
        std::vector<std::string> levelErrors;
    };
    auto stream = [](Profile profile, int setLevel, int width, int height, Structure structure,
                     int64_t rateNum, int64_t rateDen, int refs = 1) {
        Stream s;
        s.profile = profile;
        s.setLevel = setLevel;
        s.width = width;
        s.height = height;
        s.structure = structure;
        s.rateNum = rateNum;
        s.rateDen = rateDen;
        s.refs = refs;
        return s;
    };
    constexpr int k1 = 0, k31 = 9, k4 = 11, k41 = 12, k51 = 15;
    Case cases[] = {
        {"exactly at the macroblock rate of 3.1", stream(kMain, k31, 720, 576, kProgressive, 200, 3), {}},
        {"exactly at the macroblock rate of 4, MBAFF",
         stream(kHigh, k4, 1936, 976, kMbaff, 122880, 3751),
         {}},
        {"200/3 given only as a double lies above it",
         stream(kMain, k31, 720, 576, kProgressive, 200, 3),
         {"The stream codes 108000.1 macroblocks per second; level 3.1 allows at most 108000, which at this "
          "picture "
          "size means at most 66.666 fps.",
          "Level 3.2 would fit this stream."}},
        {"level 5.2 fits, beyond the list",
         stream(kHigh, k51, 4096, 2304, kProgressive, 30, 1),
         {"The stream codes 1105920 macroblocks per second; level 5.1 allows at most 983040, which at this "
          "picture "
          "size means at most 26.666 fps.",
          "Level 5.2 would fit this stream; the highest level offered is 5.1."}},
        {"level 6 for the reference frames",
         stream(kHigh, k51, 4096, 2304, kProgressive, 25, 1, 6),
         {"6 reference frames exceed level 5.1, which allows at most 5 at 4096 x 2304.",
          "Level 6.0 would fit this stream; the highest level offered is 5.1."}},
        {"reference frames named also where the picture is too large",
         stream(kMain, k31, 1920, 1080, kProgressive, 25, 1, 6),
         {"A picture of 1920 x 1080 has 8160 macroblocks; level 3.1 allows at most 3600.",
          "The stream codes 204000 macroblocks per second; level 3.1 allows at most 108000, which at this "
          "picture size means at most 13.235 fps.",
          "6 reference frames exceed level 3.1, which allows at most 2 at 1920 x 1080.",
          "Level 5.0 would fit this stream."}},
        {"interlaced coding ends at 4.1",
         stream(kMain, k31, 1920, 1080, kInterlaced, 60, 1),
         {"A picture of 1920 x 1080 has 8160 macroblocks; level 3.1 allows at most 3600.",
          "The stream codes 489600 macroblocks per second; level 3.1 allows at most 108000, which at this "
          "picture "
          "size means at most 13.235 fps.",
          "The stream codes 489600 macroblocks per second; level 4.1 allows at most 245760, which at this "
          "picture "
          "size means at most 30.117 fps.",
          "No H.264 level fits this stream with interlaced coding, not even level 4.1: the levels above it "
          "allow "
          "progressive pictures only.",
          "With progressive coding, level 4.2 would fit this stream."}},
        {"beyond level 6.2",
         stream(kHigh, k41, 8192, 8192, kProgressive, 1, 1),
         {"A picture of 8192 x 8192 has 262144 macroblocks; level 4.1 allows at most 8192.",
          "A picture of 8192 x 8192 has 262144 macroblocks; level 6.2 allows at most 139264.",
          "A picture of 512 x 512 macroblocks is too wide or too tall for level 4.1, which allows at most "
          "256 "
          "macroblocks on either side.",
          "The stream codes 262144 macroblocks per second; level 4.1 allows at most 245760, which at this "
          "picture "
          "size means at most 0.937 fps.",
          "No H.264 level fits this stream, not even level 6.2, the highest."}},
    };
    cases[2].stream.timing = Stream::kNoTiming;
    Stream bitRate = stream(kBaseline, k1, 176, 144, kProgressive, 15, 1);
    bitRate.peakBits = 64001;
    Stream buffer = stream(kHigh, k1, 176, 144, kProgressive, 15, 1);
    buffer.bufferBits = 218751;
    const Case rateCases[] = {
        {"level 1b for 64001 bit/s",
         bitRate,
         {"Bit rate of 64.001 kbit/s exceeds level 1.0 with profile Baseline, which allows at most 64 "
          "kbit/s.",
          "Level 1b would fit this stream but is not offered; level 1.1 is the lowest offered level that "
          "fits."}},
        {"the High factor's buffer",
         buffer,
         {"Buffer of 218.751 kbit exceeds level 1.0 with profile High, which allows at most 218.75 kbit.",
          "Level 1b would fit this stream but is not offered; level 1.1 is the lowest offered level that "
          "fits."}},
    };
    Case oneTick[] = {
        {"exactly at 3.1, timing at one tick a frame",
         stream(kMain, k31, 720, 576, kProgressive, 200, 3),
         {}},
        {"exactly at 4.0, MBAFF, timing at one tick a frame",
         stream(kHigh, k4, 1936, 976, kMbaff, 122880, 3751),
         {}},
    };
    for (auto& c : oneTick)
        c.stream.timing = Stream::kOneTickTiming;
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(rateCases), std::end(rateCases));
    all.insert(all.end(), std::begin(oneTick), std::end(oneTick));
    for (const auto& c : all) {
        AVCEncoderSettings r = recordOf(c.stream);
        check(r);
        std::vector<std::string> levelErrors;
        for (const auto& line : messages_.errors)
            if (line.find("evel ") != std::string::npos)
                levelErrors.push_back(line);
        EXPECT_EQ(levelErrors, c.levelErrors) << c.name << "\n" << joined(messages_.errors);
    }
}

// Field macroblocks count vertical vectors in field rows, two frame rows apart: with interlaced coding
// the level's vertical range in frame rows allows half as many.
TEST_F(LevelCheck, VerticalVectorRangeIsHalvedForFieldCoding) {
    struct Case {
        Structure structure;
        int searchRange;
        const char* warning; // null: none
    };
    const Case cases[] = {
        {kProgressive, 512, nullptr},
        {kProgressive, 513,
         "Motion search range 513 exceeds the vertical vector range of level 4.1 (512); vectors will be "
         "limited."},
        {kInterlaced, 256, nullptr},
        {kInterlaced, 257,
         "Motion search range 257 exceeds the vertical vector range of level 4.1 with field coding (256 "
         "field rows); "
         "vectors will be limited."},
        {kMbaff, 256, nullptr},
        {kMbaff, 257,
         "Motion search range 257 exceeds the vertical vector range of level 4.1 with field coding (256 "
         "field rows); "
         "vectors will be limited."},
    };
    for (const auto& c : cases) {
        Stream s;
        s.setLevel = 12; // 4.1
        s.structure = c.structure;
        AVCEncoderSettings r = recordOf(s);
        r.search_range = c.searchRange;
        check(r);
        EXPECT_EQ(messages_.warnings,
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{})
            << c.structure << " " << c.searchRange;
    }
}

// The rate limits scale with the profile's factor: with an unknown profile no level finding may rest on
// them, since no message could name the limit.
TEST_F(LevelCheck, UnknownProfileLeavesTheRateLimitsUnjudged) {
    Stream s;
    s.profile = {9, "unknown", 1000};
    s.setLevel = 0; // 1.0
    s.width = 176;
    s.height = 144;
    s.rateNum = 15;
    s.peakBits = 1000000;
    s.bufferBits = 1000000;
    AVCEncoderSettings r = recordOf(s);
    EXPECT_EQ(check(r), 1);
    EXPECT_EQ(messages_.errors, std::vector<std::string>{"Unknown profile id 9."});
}
