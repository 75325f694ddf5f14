// SPDX-License-Identifier: MIT
#include "StreamFacts.h"

#include "FieldRanges.h"

#include <algorithm>

namespace qv::encoder {
namespace {

// Turns a settings record into the numbers the rules share and measures them against the limits of
// a level. deriveFacts fills the plain facts first and searches the levels afterwards, because
// levelBreaks reads the grid, rates and buffer out of the same struct. The facts keep a reference
// to the record, so the record must outlive them. An unknown profile leaves rates and buffer out
// of the verdict, while its rate factor falls back to 1000.
constexpr int kUnknownFactor = 1000;
constexpr int kMbSize = 16;

// Adds one for a remainder instead of adding 15 first, so a huge size cannot overflow: 1080 gives
// 67 + 1 = 68.
int mbsOf(int pixels) {
    return pixels <= 0 ? 0 : pixels / kMbSize + (pixels % kMbSize != 0 ? 1 : 0);
}

int rateFactor(const StreamFacts& facts) {
    return facts.profile ? facts.profile->rateFactor : kUnknownFactor;
}

// Widens to 64 bits before multiplying bytes by 8. The two failures stay apart: -1 for unknown
// units, 0 for a size out of range.
int64_t bufferInBits(const AVCEncoderSettings& record) {
    const bool sizeInRange = inRange(record, &AVCEncoderSettings::bit_rate_buffer_size);
    switch (record.vbv_buffer_units) {
    case kBytesAndPercent:
        return sizeInRange ? int64_t{record.bit_rate_buffer_size} * 8 : 0;
    case kBitsAndBits:
    case kBitsAndTicks:
        return sizeInRange ? record.bit_rate_buffer_size : 0;
    default:
        return -1;
    }
}

// The rate limits depend on the profile's factor: with an unknown profile (an error of its own) they are
// not judged, so that no level finding rests on a limit it cannot name.
bool ratesJudged(const StreamFacts& facts) {
    return facts.rateControlled && facts.profile;
}

// Returns the first level that fits, so it is the lowest only while levels() runs in ascending
// order.
const LevelInfo* lowestWhere(const StreamFacts& facts, bool offeredOnly) {
    for (const auto& level : levels())
        if ((level.offered || !offeredOnly) && fitsLevel(facts, level))
            return &level;
    return nullptr;
}

} // namespace

PictureMbs pictureMbs(int width, int height, bool interlaced) {
    PictureMbs mbs{mbsOf(width), mbsOf(height), 0};
    // Interlaced coding pairs macroblock rows, so 720 lines give 45 rows and then 46.
    if (interlaced)
        mbs.height += mbs.height % 2;
    mbs.all = int64_t{mbs.width} * mbs.height;
    return mbs;
}

// The picture buffer limit is counted in macroblocks: a limit of 32768 with 8160 per frame leaves
// 4 frames. An empty picture gets the maximum instead of a division by zero.
int levelRefFrames(const LevelInfo& level, int64_t frameMbs) {
    return frameMbs <= 0
               ? kMaxReferenceFrames
               : static_cast<int>(std::min<int64_t>(level.maxDpbMbs / frameMbs, kMaxReferenceFrames));
}

int64_t levelBitRate(const StreamFacts& facts, const LevelInfo& level) {
    return int64_t{level.maxBitRateKbps} * rateFactor(facts);
}

int64_t levelBufferBits(const StreamFacts& facts, const LevelInfo& level) {
    return int64_t{level.maxBufferKbit} * rateFactor(facts);
}

LevelBreaks levelBreaks(const StreamFacts& facts, const LevelInfo& level) {
    const int side = maxSideMbs(level);
    return {.frameSize = facts.mbs.all > level.maxFrameMbs,
            .sides = facts.mbs.width > side || facts.mbs.height > side,
            .mbRate = !productWithin(facts.mbs.all, facts.frameRate, level.maxMbPerSecond),
            .bitRate = ratesJudged(facts) && facts.peakBitRate > levelBitRate(facts, level),
            .buffer = ratesJudged(facts) && facts.bufferBits > levelBufferBits(facts, level),
            .refFrames = facts.record.num_reference_frames > levelRefFrames(level, facts.mbs.all),
            .interlace = facts.interlaced && level.progressiveOnly};
}

bool fitsLevel(const StreamFacts& facts, const LevelInfo& level) {
    return !levelBreaks(facts, level).any();
}

int widthMultiple(int chromaFormat) {
    return chromaFormat == 2 || chromaFormat == 3 ? 2 : 1;
}

// The two factors multiply: interlaced 4:2:0 needs a height that is a multiple of 4.
int heightMultiple(int chromaFormat, bool interlaced) {
    return (chromaFormat == 2 ? 2 : 1) * (interlaced ? 2 : 1);
}

StreamFacts deriveFacts(const AVCEncoderSettings& record) {
    const bool interlaced = record.interlace_mode != 0;
    const PictureMbs mbs = pictureMbs(record.def_horizontal_size, record.def_vertical_size, interlaced);
    StreamFacts facts{
        .record = record,
        .profile = findProfile(record.profile_id),
        .level = findLevel(record.level_id),
        .format = findFormat(record.video_type),
        .interlaced = interlaced,
        .mbs = mbs,
        .frameRate = exactFrameRate(record),
        .bFrames = inRange(record, &AVCEncoderSettings::reordering_delay) ? record.reordering_delay - 1 : 0,
        .rateControlled =
            record.bit_rate_mode == kConstantBitRate || record.bit_rate_mode == kVariableBitRate,
        .peakBitRate = record.bit_rate_mode == kVariableBitRate ? record.max_bit_rate : record.bit_rate,
        .bufferBits = bufferInBits(record),
        .macroblockRows = interlaced ? mbs.height / 2 : mbs.height,
        .profileName = "",
        .levelName = "",
        .lowestFittingLevel = nullptr,
        .lowestOfferedFittingLevel = nullptr,
        .highestLevel = interlaced ? &highestInterlacedLevel() : &levels().back(),
        .lowestProgressiveLevel = nullptr};
    if (facts.profile)
        facts.profileName = facts.profile->name;
    if (facts.level)
        facts.levelName = facts.level->name;
    facts.lowestFittingLevel = lowestWhere(facts, false);
    facts.lowestOfferedFittingLevel = lowestWhere(facts, true);
    if (interlaced) {
        // The copy keeps rates and buffer but gets a grid without the rounding to even rows, so
        // the search answers for the same stream coded progressively.
        StreamFacts progressive = facts;
        progressive.interlaced = false;
        progressive.mbs = pictureMbs(record.def_horizontal_size, record.def_vertical_size, false);
        facts.lowestProgressiveLevel = lowestWhere(progressive, false);
    } else {
        facts.lowestProgressiveLevel = facts.lowestFittingLevel;
    }
    return facts;
}

} // namespace qv::encoder
