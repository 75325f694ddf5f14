/* SPDX-License-Identifier: MIT */
#pragma once
// The H.264 profiles and levels the encoder knows, with the limits the check applies.

#include <cstdint>
#include <span>

namespace qv::encoder {

// Bounds of every stream, whatever its profile and level.
inline constexpr int kMaxQuantizer = 51;
inline constexpr int kMaxReferenceFrames = 16;

struct ProfileInfo {
    int id; // profile_id
    const char* name;
    int rateFactor; // multiplies the level's MaxBR and MaxCPB (VCL, bit/s per kbit/s)
    bool allowsBFrames;
    bool allowsCabac;
    bool allowsInterlace;
    bool allowsWeightedPrediction;
    bool allowsTransform8x8; // and scaling matrices
    int maxChromaFormat;     // chroma_format code: 1 4:0:0, 2 4:2:0, 3 4:2:2, 4 4:4:4
    bool allowsMonochrome;
    int maxBitDepth;
};

struct LevelInfo {
    int id; // level_id; for a level the record's list does not hold, the number the stream would carry
    const char* name;
    bool offered; // in the record's level list
    int maxMbPerSecond;
    int maxFrameMbs;
    int maxDpbMbs;
    int maxBitRateKbps; // at factor 1000
    int maxBufferKbit;  // at factor 1000
    int maxVerticalMv;  // in whole luma frame rows
    bool progressiveOnly;
};

std::span<const ProfileInfo> profiles();
// Every level of the standard, in ascending order, so the first that fits is the lowest.
std::span<const LevelInfo> levels();

// Null for an id the encoder does not know or a level the record's list does not hold.
const ProfileInfo* findProfile(int profileId);
const LevelInfo* findLevel(int levelId);
// Any level of the standard, offered or not; null for an id that is no level of it.
const LevelInfo* findStandardLevel(int levelId);

// The highest level of the record's list, and the highest level that allows interlaced coding.
const LevelInfo& highestOfferedLevel();
const LevelInfo& highestInterlacedLevel();

// A picture side may have at most this many macroblocks: its square stays within 8 × MaxFS.
int maxSideMbs(const LevelInfo& level);

// Names as the dialog's lists show them; null for an unknown code.
const char* chromaFormatName(int chromaFormat);
const char* entropyCodingName(int entropyCodingMode);

} // namespace qv::encoder
