// SPDX-License-Identifier: MIT
#include "state/ChoiceLists.h"

#include <array>
#include <cmath>

namespace qv::state {
namespace {

constexpr std::array<Choice<double>, 4> kAspectRatios{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Custom"), 0.0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "1:1"), 0.0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:3"), 4.0 / 3.0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "16:9"), 16.0 / 9.0},
}};

constexpr std::array<Choice<FrameRate>, 14> kFrameRates{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "7.60"), {7.6, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "9.10"), {9.1, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "10.00"), {10.0, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "12.50"), {12.5, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "12.80"), {12.8, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "15.00"), {15.0, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "23.98"), {24000.0 / 1001.0, true}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "24.00"), {24.0, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "25.00"), {25.0, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "29.97"), {30000.0 / 1001.0, true}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "30.00"), {30.0, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "50.00"), {50.0, false}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "59.94"), {60000.0 / 1001.0, true}},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "60.00"), {60.0, false}},
}};

constexpr std::array<Choice<int>, 3> kPictureStructures{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Progressive"), 0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Interlaced"), 1},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "MBAFF"), 2},
}};

constexpr std::array<Choice<int>, 2> kFieldOrders{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Top Field First"), 0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Bot Field First"), 1},
}};

// Code 3 has no item.
constexpr std::array<Choice<int>, 8> kPulldowns{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Off"), 0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "2:3"), 1},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "3:2"), 2},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "2:3 P"), 4},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "3:2 P"), 5},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Auto"), 6},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "2:2"), 7},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "3:3"), 8},
}};

constexpr std::array<Choice<int>, 4> kChromaFormats{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:0:0"), 1},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:2:0"), 2},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:2:2"), 3},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:4:4"), 4},
}};

constexpr std::array<Choice<int>, 2> kBitDepths{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "8 bits"), 8},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "10 bits"), 10},
}};

// Listed in an order that differs from the codes: variable bitrate comes second.
constexpr std::array<Choice<int>, 4> kBitrateModes{{
    {QT_TRANSLATE_NOOP("BitratePage", "Constant Bitrate"), kConstantBitrate},
    {QT_TRANSLATE_NOOP("BitratePage", "Variable Bitrate"), kVariableBitrate},
    {QT_TRANSLATE_NOOP("BitratePage", "Const. Quality - Constant Quantizer"), kConstantQuantizer},
    {QT_TRANSLATE_NOOP("BitratePage", "Const. Quality - Average Quantizer"), kAverageQuantizer},
}};

constexpr std::array<Choice<int>, 2> kMacroblockSearches{{
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "16 x 16"), 0},
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "8 x 8"), 1},
}};

constexpr std::array<Choice<int>, 3> kSubpixelSearches{{
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "Full"), 0},
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "Half"), 1},
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "Quarter"), 2},
}};

constexpr std::array<Choice<int>, 2> kEntropyCodings{{
    {QT_TRANSLATE_NOOP("MiscPage", "CAVLC"), 0},
    {QT_TRANSLATE_NOOP("MiscPage", "CABAC"), 1},
}};

} // namespace

const ChoiceList<double>& aspectRatioList() {
    static const ChoiceList<double> list{"VideoFormatPage", kAspectRatios};
    return list;
}
const ChoiceList<FrameRate>& frameRateList() {
    static const ChoiceList<FrameRate> list{"VideoFormatPage", kFrameRates};
    return list;
}
const ChoiceList<int>& pictureStructureList() {
    static const ChoiceList<int> list{"VideoFormatPage", kPictureStructures};
    return list;
}
const ChoiceList<int>& fieldOrderList() {
    static const ChoiceList<int> list{"VideoFormatPage", kFieldOrders};
    return list;
}
const ChoiceList<int>& pulldownList() {
    static const ChoiceList<int> list{"VideoFormatPage", kPulldowns};
    return list;
}
const ChoiceList<int>& chromaFormatList() {
    static const ChoiceList<int> list{"VideoFormatPage", kChromaFormats};
    return list;
}
const ChoiceList<int>& bitDepthList() {
    static const ChoiceList<int> list{"VideoFormatPage", kBitDepths};
    return list;
}
const ChoiceList<int>& bitrateModeList() {
    static const ChoiceList<int> list{"BitratePage", kBitrateModes};
    return list;
}
const ChoiceList<int>& macroblockSearchList() {
    static const ChoiceList<int> list{"MotionEstimationPage", kMacroblockSearches};
    return list;
}
const ChoiceList<int>& subpixelSearchList() {
    static const ChoiceList<int> list{"MotionEstimationPage", kSubpixelSearches};
    return list;
}
const ChoiceList<int>& entropyCodingList() {
    static const ChoiceList<int> list{"MiscPage", kEntropyCodings};
    return list;
}

qsizetype frameRateIndexOf(double rate) {
    for (std::size_t i = 0; i < kFrameRates.size(); ++i) {
        const FrameRate& item = kFrameRates[i].code;
        if (item.matchesNear ? std::abs(rate - item.rate) < kNearFrameRate : rate == item.rate)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

} // namespace qv::state
