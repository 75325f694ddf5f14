#pragma once
// The H.264 profiles and levels the encoder knows, with the limits the check applies.

#include <span>

namespace qv::encoder {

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
    int id; // level_id
    const char* name;
    int maxMbPerSecond;
    int maxFrameMbs;
    int maxDpbMbs;
    int maxBitRateKbps; // at factor 1000
    int maxBufferKbit;  // at factor 1000
    int maxVerticalMv;  // in whole pixels
    bool progressiveOnly;
};

std::span<const ProfileInfo> profiles();
std::span<const LevelInfo> levels();

// Null for an id the encoder does not know.
const ProfileInfo* findProfile(int profileId);
const LevelInfo* findLevel(int levelId);

} // namespace qv::encoder
