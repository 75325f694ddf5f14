#include "StreamFacts.h"

#include <algorithm>

namespace qv::encoder {
namespace {

constexpr int kMaxReferenceFrames = 16;
constexpr int kUnknownFactor = 1000;

int ceilDiv(int value, int divisor) {
    return value <= 0 ? 0 : (value + divisor - 1) / divisor;
}

int rateFactor(const StreamFacts& facts) {
    return facts.profile ? facts.profile->rateFactor : kUnknownFactor;
}

int64_t bufferInBits(const AVCEncoderSettings& record) {
    switch (record.vbv_buffer_units) {
    case kBytesAndPercent:
        return int64_t{record.bit_rate_buffer_size} * 8;
    case kBitsAndBits:
    case kBitsAndTicks:
        return record.bit_rate_buffer_size;
    default:
        return -1;
    }
}

} // namespace

int levelRefFrames(const LevelInfo& level, int frameMbs) {
    return frameMbs <= 0 ? kMaxReferenceFrames : std::min(level.maxDpbMbs / frameMbs, kMaxReferenceFrames);
}

int64_t levelBitRate(const StreamFacts& facts, const LevelInfo& level) {
    return int64_t{level.maxBitRateKbps} * rateFactor(facts);
}

int64_t levelBufferBits(const StreamFacts& facts, const LevelInfo& level) {
    return int64_t{level.maxBufferKbit} * rateFactor(facts);
}

bool fitsLevel(const StreamFacts& facts, const LevelInfo& level) {
    const int64_t squareLimit = int64_t{8} * level.maxFrameMbs;
    return facts.frameMbs <= level.maxFrameMbs && int64_t{facts.widthMbs} * facts.widthMbs <= squareLimit &&
           int64_t{facts.heightMbs} * facts.heightMbs <= squareLimit &&
           facts.mbPerSecond <= level.maxMbPerSecond &&
           (!facts.rateControlled || facts.peakBitRate <= levelBitRate(facts, level)) &&
           (!facts.rateControlled || facts.bufferBits <= levelBufferBits(facts, level)) &&
           facts.record.num_reference_frames <= levelRefFrames(level, facts.frameMbs) &&
           !(facts.interlaced && level.progressiveOnly);
}

int widthMultiple(int chromaFormat) {
    return chromaFormat == 2 || chromaFormat == 3 ? 2 : 1;
}

int heightMultiple(int chromaFormat, bool interlaced) {
    return (chromaFormat == 2 ? 2 : 1) * (interlaced ? 2 : 1);
}

StreamFacts deriveFacts(const AVCEncoderSettings& record) {
    StreamFacts facts{.record = record,
                      .profile = findProfile(record.profile_id),
                      .level = findLevel(record.level_id),
                      .format = findFormat(record.video_type),
                      .lowestFittingLevel = nullptr,
                      .interlaced = record.interlace_mode != 0,
                      .widthMbs = ceilDiv(record.def_horizontal_size, 16),
                      .heightMbs = ceilDiv(record.def_vertical_size, 16),
                      .frameMbs = 0,
                      .mbPerSecond = 0,
                      .bFrames = std::max(record.reordering_delay - 1, 0),
                      .rateControlled = record.bit_rate_mode == kConstantBitRate ||
                                        record.bit_rate_mode == kVariableBitRate,
                      .peakBitRate =
                          record.bit_rate_mode == kVariableBitRate ? record.max_bit_rate : record.bit_rate,
                      .bufferBits = bufferInBits(record),
                      .maxLevelBitRate = 0,
                      .maxLevelBufferBits = 0,
                      .maxLevelRefFrames = 0,
                      .macroblockRows = 0,
                      .profileName = "",
                      .levelName = ""};
    if (facts.interlaced)
        facts.heightMbs += facts.heightMbs % 2;
    facts.frameMbs = facts.widthMbs * facts.heightMbs;
    facts.mbPerSecond = record.frame_rate > 0 ? facts.frameMbs * record.frame_rate : 0;
    facts.macroblockRows = facts.interlaced ? facts.heightMbs / 2 : facts.heightMbs;
    if (facts.profile)
        facts.profileName = facts.profile->name;
    if (facts.level) {
        facts.levelName = facts.level->name;
        facts.maxLevelBitRate = levelBitRate(facts, *facts.level);
        facts.maxLevelBufferBits = levelBufferBits(facts, *facts.level);
        facts.maxLevelRefFrames = levelRefFrames(*facts.level, facts.frameMbs);
    }
    for (const auto& level : levels())
        if (fitsLevel(facts, level)) {
            facts.lowestFittingLevel = &level;
            break;
        }
    return facts;
}

} // namespace qv::encoder
