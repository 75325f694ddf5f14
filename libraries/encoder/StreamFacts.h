/* SPDX-License-Identifier: MIT */
#pragma once
// What the check derives from a settings record once, so that every rule reads the same numbers.
//
// Units: bit rates are bits per second. The buffer (bit_rate_buffer_size) is in bytes when
// vbv_buffer_units is 0 and in bits when it is 1 or 2; the VBV levels (vbv_buffer_fullness and
// vbv_buffer_fullness_trg) are percent of the buffer for 0, bits for 1 and 90 kHz clock ticks for 2.

#include "FormatLimits.h"
#include "FrameRate.h"
#include "H264Limits.h"
#include "qv_config_avc/qv_config_avc.h"

#include <cstdint>

namespace qv::encoder {

enum BitRateMode {
    kConstantBitRate = 0,
    kConstantQuantizer = 1,
    kVariableBitRate = 2,
    kAverageQuantizer = 3
};
enum BufferUnits { kBytesAndPercent = 0, kBitsAndBits = 1, kBitsAndTicks = 2 };

inline constexpr int kVbvClockHz = 90000;

// The macroblock grid of a picture as it is coded.
struct PictureMbs {
    int width = 0;
    int height = 0;  // rounded up to even for interlaced coding
    int64_t all = 0; // per frame
};
PictureMbs pictureMbs(int width, int height, bool interlaced);

struct StreamFacts {
    const AVCEncoderSettings& record;
    const ProfileInfo* profile; // null for an unknown profile_id
    const LevelInfo* level;     // null for an unknown level_id or one the level list does not hold
    const FormatLimits* format; // null when video_type names no delivery format
    bool interlaced;
    PictureMbs mbs;
    Fraction frameRate;      // exact; 0 when the record's rate is not positive
    int bFrames;             // 0 when reordering_delay is out of range
    bool rateControlled;     // constant or variable bit rate
    int64_t peakBitRate;     // the rate the buffer drains at: target for CBR, maximum for VBR
    int64_t bufferBits;      // -1 for unknown units, 0 for a size out of range
    int macroblockRows;      // per picture the slices divide (a field when interlaced)
    const char* profileName; // empty for an unknown id: a rule prints it only for a known one
    const char* levelName;   // likewise

    // The level search over every level of the standard; null where no level is found.
    const LevelInfo* lowestFittingLevel;
    const LevelInfo* lowestOfferedFittingLevel;
    const LevelInfo* highestLevel;           // the highest this picture structure can reach
    const LevelInfo* lowestProgressiveLevel; // the lowest that would fit with progressive coding
};

StreamFacts deriveFacts(const AVCEncoderSettings& record);

// Which limits of a level the stream breaks, with the profile's rate factor.
struct LevelBreaks {
    bool frameSize = false;
    bool sides = false;
    bool mbRate = false;
    bool bitRate = false;
    bool buffer = false;
    bool refFrames = false;
    bool interlace = false;

    bool any() const { return frameSize || sides || mbRate || bitRate || buffer || refFrames || interlace; }
};
LevelBreaks levelBreaks(const StreamFacts& facts, const LevelInfo& level);
bool fitsLevel(const StreamFacts& facts, const LevelInfo& level);

int64_t levelBitRate(const StreamFacts& facts, const LevelInfo& level);
int64_t levelBufferBits(const StreamFacts& facts, const LevelInfo& level);
int levelRefFrames(const LevelInfo& level, int64_t frameMbs);

// Height multiple the chroma format and picture structure need (crop units of the standard).
int heightMultiple(int chromaFormat, bool interlaced);
int widthMultiple(int chromaFormat);

} // namespace qv::encoder
