/* SPDX-License-Identifier: MIT */
#pragma once
// The delivery formats that some presets target, with the limits each format sets on a stream.

#include "FrameRate.h"

#include <cstdint>
#include <span>

namespace qv::encoder {

enum class Severity { Error, Warning, Information, FormatOwn };

enum class Scan { Progressive, Interlaced, Any };

// What a picture mode asks of the stream beyond its size, rate and scan.
enum class ModeNeed { Nothing, TopFieldFirst, FilmPulldown };

// One picture mode a format allows; a frame rate of 0 allows any rate.
struct VideoMode {
    int width;
    int height;
    Fraction frameRate;
    Scan scan;
    ModeNeed need = ModeNeed::Nothing;
};

// Zero (or a negative count, or an empty list) leaves the limit out.
struct FormatLimits {
    int videoType;
    const char* name;
    Severity severity;    // how the format treats a stream outside its limits
    unsigned profileMask; // bit per profile_id
    int maxLevelId;
    int maxBitRate; // bits per second
    int maxBufferBits;
    int maxGopSeconds;
    int maxBFrames;
    int maxRefFramesHd; // pictures of 1080 lines
    int maxRefFramesSd;
    int maxRefFramesAtMaxLevel; // when the format's highest level allows more; -1: as at the others
    int minSlicesHd;
    int maxSlices;
    bool allowsPyramid;
    bool needsAccessUnitDelimiters;
    bool needsHrd;
    bool intraOnly;
    bool constantBitRate;
    int chromaFormat; // chroma_format code, 0 for any
    int bitDepth;
    int entropyCodingMode; // -1 for any
    int maxWidth;
    int maxHeight;
    int maxFrameRate;
    std::span<const VideoMode> modes;
};

// Null when the video type names no delivery format.
const FormatLimits* findFormat(int videoType);

bool allowsProfile(const FormatLimits& format, int profileId);
int64_t maxGopFrames(const FormatLimits& format, Fraction frameRate);
// The first mode of the format the picture matches; null when none does.
const VideoMode* findMode(const FormatLimits& format, int width, int height, Fraction frameRate,
                          bool interlaced);

inline constexpr int kHdLines = 1080;

} // namespace qv::encoder
