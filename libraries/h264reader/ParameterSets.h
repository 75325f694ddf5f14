/* SPDX-License-Identifier: MIT */
#pragma once
// What the parameter sets say, as the standard names it (the fields the stream summary and the other
// parsers use).

#include <array>
#include <cstdint>

namespace qv::h264 {

inline constexpr int kMaxSpsCount = 32;
inline constexpr int kMaxPpsCount = 256;
inline constexpr int kMaxCpbCount = 32;

struct Hrd {
    bool present = false;
    int cpbCount = 0; // cpb_cnt_minus1 + 1
    int bitRateScale = 0;
    int cpbSizeScale = 0;
    std::array<uint32_t, kMaxCpbCount> bitRateValueMinus1{};
    std::array<uint32_t, kMaxCpbCount> cpbSizeValueMinus1{};
    std::array<bool, kMaxCpbCount> cbr{};
    int initialCpbRemovalDelayLength = 24; // the _minus1 fields plus one
    int cpbRemovalDelayLength = 24;
    int dpbOutputDelayLength = 24;
    int timeOffsetLength = 24;

    // Of schedule `index`: bits per second and bits.
    int64_t bitRate(int index) const {
        return (int64_t(bitRateValueMinus1[index]) + 1) << (6 + bitRateScale);
    }
    int64_t cpbSize(int index) const {
        return (int64_t(cpbSizeValueMinus1[index]) + 1) << (4 + cpbSizeScale);
    }
    bool operator==(const Hrd&) const = default;
};

struct Vui {
    bool aspectRatioInfoPresent = false;
    int aspectRatioIdc = 0;
    int sarWidth = 0; // from the table for an idc below 255
    int sarHeight = 0;
    bool videoSignalTypePresent = false;
    int videoFormat = 5; // unspecified
    bool videoFullRange = false;
    bool colourDescriptionPresent = false;
    int colourPrimaries = 2;
    int transferCharacteristics = 2;
    int matrixCoefficients = 2;
    bool timingInfoPresent = false;
    uint32_t numUnitsInTick = 0;
    uint32_t timeScale = 0;
    bool fixedFrameRate = false;
    Hrd nalHrd;
    Hrd vclHrd;
    bool lowDelayHrd = false;
    bool picStructPresent = false;
    bool bitstreamRestriction = false;
    int maxNumReorderFrames = 0;
    int maxDecFrameBuffering = 0;
    bool operator==(const Vui&) const = default;
};

struct Sps {
    bool valid = false;
    int profileIdc = 0;
    std::array<bool, 6> constraintSet{};
    int levelIdc = 0;
    int id = 0;
    int chromaFormatIdc = 1; // 0 monochrome, 1 4:2:0, 2 4:2:2, 3 4:4:4
    bool separateColourPlane = false;
    int bitDepthLuma = 8;
    int bitDepthChroma = 8;
    bool scalingMatrixPresent = false;
    int log2MaxFrameNum = 4;
    int picOrderCntType = 0;
    int log2MaxPicOrderCntLsb = 4;
    bool deltaPicOrderAlwaysZero = false;
    int maxNumRefFrames = 0;
    int widthMbs = 0;
    int heightMapUnits = 0;
    bool frameMbsOnly = true;
    bool mbAdaptiveFrameField = false;
    bool direct8x8Inference = false;
    bool frameCropping = false;
    int cropLeft = 0; // in the standard's crop units
    int cropRight = 0;
    int cropTop = 0;
    int cropBottom = 0;
    bool vuiPresent = false;
    Vui vui;

    int frameHeightMbs() const { return heightMapUnits * (frameMbsOnly ? 1 : 2); }
    int cropUnitX() const;
    int cropUnitY() const;
    // The displayed picture: the coded one less the cropping.
    int displayWidth() const { return widthMbs * 16 - cropUnitX() * (cropLeft + cropRight); }
    int displayHeight() const { return frameHeightMbs() * 16 - cropUnitY() * (cropTop + cropBottom); }
    // Profiles whose SPS carries the chroma format, bit depths and scaling matrices.
    static bool hasChromaInfo(int profileIdc);
    bool operator==(const Sps&) const = default;
};

struct Pps {
    bool valid = false;
    int id = 0;
    int spsId = 0;
    bool entropyCodingMode = false; // CABAC
    bool bottomFieldPicOrderInFramePresent = false;
    int numSliceGroups = 1;
    int sliceGroupMapType = 0;
    int sliceGroupChangeRate = 1;
    int numRefIdxL0DefaultActive = 1;
    int numRefIdxL1DefaultActive = 1;
    bool weightedPred = false;
    int weightedBipredIdc = 0;
    bool deblockingFilterControlPresent = false;
    bool redundantPicCntPresent = false;
    bool transform8x8Mode = false;
    bool scalingMatrixPresent = false;
    bool operator==(const Pps&) const = default;
};

} // namespace qv::h264
