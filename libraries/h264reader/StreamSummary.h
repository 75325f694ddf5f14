/* SPDX-License-Identifier: MIT */
#pragma once
// What a whole stream says about itself: the parameter sets in force and counters over its pictures.
// Flat in memory whatever the stream's length: counters and bounded histograms, never a list of pictures.

#include "ParameterSets.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv::h264 {

// How often each distance (or count) was seen: exact up to kLimit, the rest counted together.
class Histogram {
public:
    static constexpr int kLimit = 1024;
    void add(int64_t value);
    int64_t count() const { return count_; }
    int64_t largest() const { return largest_; }
    // The value seen most often (the smaller of equals); 0 when nothing was added; kLimit + 1 when values
    // above the limit were the most common.
    int64_t mostCommon() const;

private:
    std::array<int64_t, kLimit + 2> counts_{};
    int64_t count_ = 0;
    int64_t largest_ = 0;
};

struct StreamSummary {
    uint64_t bytes = 0;
    uint64_t leadingBytes = 0; // before the first start code
    uint64_t nalUnits = 0;
    uint64_t videoBytes = 0; // of the slices' NAL units

    // Problems: NAL units that could not be read, with the first problem in words.
    uint64_t errors = 0;
    std::string firstError;

    // The parameter sets the first picture used; later pictures under other contents are counted.
    bool hasPicture = false;
    Sps sps;
    Pps pps;
    uint64_t parameterChanges = 0;

    uint64_t frames = 0;        // a frame, or a pair of fields
    uint64_t fieldPictures = 0; // pictures coded as single fields
    uint64_t mbaffFrames = 0;   // frame pictures under an SPS with mb_adaptive_frame_field_flag
    uint64_t intraFrames = 0;   // IDR or not
    uint64_t idrFrames = 0;
    uint64_t predictedFrames = 0;
    uint64_t bipredictedFrames = 0;
    uint64_t bipredictedReferenceFrames = 0; // B frames with nal_ref_idc above 0
    int64_t longestBRun = 0;                 // B frames in a row between others, in decoding order
    uint64_t cabacFrames = 0;
    uint64_t transform8x8Frames = 0;
    uint64_t weightedPredictionFrames = 0;
    Histogram idrDistances;   // frames from one IDR picture to the next
    Histogram intraDistances; // frames from one I picture to the next
    Histogram slicesPerPicture;
    // The loop filter: slices with it off (disable_deblocking_filter_idc 1), and the offsets of the first
    // slice with it on.
    uint64_t slices = 0;
    uint64_t loopFilterOffSlices = 0;
    bool hasLoopFilterOffsets = false;
    int alphaC0OffsetDiv2 = 0;
    int betaOffsetDiv2 = 0;
    bool loopFilterOffsetsVary = false;
    int64_t framesAfterLastIdr = 0;   // frames from the last IDR to the end, that IDR included
    int64_t framesAfterLastIntra = 0; // likewise from the last I picture

    // Field order: from the field pictures (which field comes first) and the picture timing's pic_struct.
    uint64_t topFieldFirst = 0;
    uint64_t bottomFieldFirst = 0;
    std::array<uint64_t, 9> picStructs{};
    int firstPicStruct = -1;

    uint64_t accessUnitDelimiters = 0;
    uint64_t bufferingPeriods = 0;
    uint64_t pictureTimings = 0;
    uint64_t recoveryPoints = 0;
    bool hasInitialCpbRemovalDelay = false;
    uint32_t initialCpbRemovalDelay = 0; // of the first buffering period, 90 kHz ticks
};

} // namespace qv::h264
