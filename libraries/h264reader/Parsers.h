/* SPDX-License-Identifier: MIT */
#pragma once
// The parsers of the NAL units the reader understands. Each reads from a syntax reader positioned after
// the NAL unit header and leaves its verdict in the reader's status; none reads past its payload.

#include "ParameterSets.h"
#include "Syntax.h"

#include <array>
#include <cstdint>

namespace qv::h264 {

enum NalType : int {
    kNalSliceNonIdr = 1,
    kNalSlicePartitionA = 2,
    kNalSliceIdr = 5,
    kNalSei = 6,
    kNalSps = 7,
    kNalPps = 8,
    kNalAccessUnitDelimiter = 9,
    kNalEndOfSequence = 10,
    kNalEndOfStream = 11,
    kNalFiller = 12,
};

struct NalHeader {
    int refIdc = 0;
    int type = 0;
};
NalHeader parseNalHeader(SyntaxReader& reader);

void parseSps(SyntaxReader& reader, Sps& sps);
// Needs the SPS the PPS names (for the number of scaling lists and the quantizer range); `spsTable` holds
// those seen so far.
void parsePps(SyntaxReader& reader, const std::array<Sps, kMaxSpsCount>& spsTable, Pps& pps);

struct AccessUnitDelimiter {
    int primaryPicType = 0;
};
void parseAccessUnitDelimiter(SyntaxReader& reader, AccessUnitDelimiter& delimiter);

// What the SEI messages of one NAL unit say that the reader keeps.
struct SeiMessages {
    bool bufferingPeriod = false;
    int bufferingPeriodSpsId = -1;
    uint32_t initialCpbRemovalDelay = 0; // of the first schedule, NAL HRD first
    bool pictureTiming = false;
    int picStruct = -1; // -1 when the picture timing has none
    bool recoveryPoint = false;
    int recoveryFrameCnt = 0;
};
// Picture timing depends on the SPS in force: `activeSps` is it, or null when none is known, in which
// case a picture timing message is an error and a buffering period makes its own SPS the active one.
void parseSei(SyntaxReader& reader, const std::array<Sps, kMaxSpsCount>& spsTable, const Sps*& activeSps,
              SeiMessages& messages);

struct SliceHeader {
    int firstMbInSlice = 0;
    int sliceType = 0; // 0 to 4 (the values 5 to 9 folded)
    int ppsId = 0;
    uint32_t frameNum = 0;
    bool fieldPic = false;
    bool bottomField = false;
    bool idr = false;
    int idrPicId = 0;
    uint32_t picOrderCntLsb = 0;
    int numRefIdxActive[2] = {0, 0}; // of lists 0 and 1, for the slice types that use them
    int sliceQpDelta = 0;
    int disableDeblockingFilterIdc = 0; // 1: the loop filter is off in this slice
    int alphaC0OffsetDiv2 = 0;
    int betaOffsetDiv2 = 0;
};
enum SliceType : int { kSliceP = 0, kSliceB = 1, kSliceI = 2, kSliceSP = 3, kSliceSI = 4 };
// Reads the whole header (what the picture is, its reference lists, weights and marking, its quantizer and
// loop filter); the PPS and its SPS must be known.
void parseSliceHeader(SyntaxReader& reader, const NalHeader& nal,
                      const std::array<Pps, kMaxPpsCount>& ppsTable,
                      const std::array<Sps, kMaxSpsCount>& spsTable, SliceHeader& slice);

} // namespace qv::h264
