// SPDX-License-Identifier: MIT
#include "settings/ChoiceItems.h"

#include "settings/RecordCodes.h"

#include <algorithm>
#include <array>

// The texts are found by the translation tools through this mark; it stands for the text itself, as Qt's
// own does, so the table needs no Qt.
#define QT_TRANSLATE_NOOP(context, text) text

namespace qv::settings {
namespace {

// Holds the fixed lists of choices for the settings pages, each item pairing a text with the value
// it stands for, and hands them out by reference. A table keeps its items in listing order; for
// most lists of integer codes, byCode makes a second copy sorted by code, and the accessor joins
// the two under the translation context of the page. Everything is computed while compiling, so
// there is no set-up to order and nothing that changes at run time. A new item goes into the table
// alone, with its count raised; the sorted copy follows.
template <std::size_t Count>
constexpr std::array<CodeName, Count> byCode(const std::array<Choice<int>, Count>& items) {
    std::array<CodeName, Count> names{};
    for (std::size_t i = 0; i < Count; ++i)
        names[i] = {items[i].code, items[i].text};
    // The sort works on the copy, so the listing order stays untouched. Items with equal codes
    // would end up in no defined order, so a code should stand once in a table.
    std::sort(names.begin(), names.end(),
              [](const CodeName& a, const CodeName& b) { return a.code < b.code; });
    return names;
}

// "Custom" and "1:1" both carry 0.0, so the value alone cannot tell them apart; only the text or
// the position does.
constexpr std::array<Choice<double>, 4> kAspectRatios{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Custom"), 0.0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "1:1"), 0.0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:3"), 4.0 / 3.0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "16:9"), 16.0 / 9.0},
}};

// The flag is true for just the three rates that are a multiple of 1000/1001. Their texts are
// rounded: 24000 / 1001 is 23.976..., shown as "23.98", so the number must come from the value and
// not from the text.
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

// The count is written by hand; more items than it allows do not compile.
constexpr std::array<Choice<int>, 3> kPictureStructures{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Progressive"), codes::kProgressive},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Interlaced"), codes::kInterlaced},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "MBAFF"), codes::kMbaff},
}};

constexpr auto kPictureStructuresByCode = byCode(kPictureStructures);

// Here code and position agree (0 and 1), so the sorted copy has the same order as the list.
constexpr std::array<Choice<int>, 2> kFieldOrders{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Top Field First"), 0},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Bot Field First"), 1},
}};

constexpr auto kFieldOrdersByCode = byCode(kFieldOrders);

// Code 3 has no item.
constexpr std::array<Choice<int>, 8> kPulldowns{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Off"), codes::kPulldownOff},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "2:3"), codes::kPulldown23},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "3:2"), codes::kPulldown32},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "2:3 P"), codes::kPulldown23Progressive},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "3:2 P"), codes::kPulldown32Progressive},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "Auto"), codes::kPulldownAuto},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "2:2"), codes::kPulldown22},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "3:3"), codes::kPulldown33},
}};

// With code 3 absent, a code is no index into this copy: position 3 holds some other code. Codes
// have to be compared.
constexpr auto kPulldownsByCode = byCode(kPulldowns);

// Not H.264's own numbering (0 to 3): the record counts from 1.
constexpr std::array<Choice<int>, 4> kChromaFormats{{
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:0:0"), codes::kMonochrome},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:2:0"), codes::k420},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:2:2"), codes::k422},
    {QT_TRANSLATE_NOOP("VideoFormatPage", "4:4:4"), codes::k444},
}};

// As the codes start at 1 and positions at 0, a code is no index here either.
constexpr auto kChromaFormatsByCode = byCode(kChromaFormats);

// The value is the number of bits itself, 8 or 10, not a code counted from 0.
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

// For this list the sort does move items, so a position in one order must not be used in the
// other.
constexpr auto kBitrateModesByCode = byCode(kBitrateModes);

constexpr std::array<Choice<int>, 2> kMacroblockSearches{{
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "16 x 16"), 0},
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "8 x 8"), 1},
}};

constexpr auto kMacroblockSearchesByCode = byCode(kMacroblockSearches);

// Each code halves the step: code n searches to 1/2^n of a pixel, so 2 gives a quarter.
constexpr std::array<Choice<int>, 3> kSubpixelSearches{{
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "Full"), 0},
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "Half"), 1},
    {QT_TRANSLATE_NOOP("MotionEstimationPage", "Quarter"), 2},
}};

constexpr auto kSubpixelSearchesByCode = byCode(kSubpixelSearches);

constexpr std::array<Choice<int>, 2> kEntropyCodings{{
    {QT_TRANSLATE_NOOP("MiscPage", "CAVLC"), codes::kCavlc},
    {QT_TRANSLATE_NOOP("MiscPage", "CABAC"), codes::kCabac},
}};

constexpr auto kEntropyCodingsByCode = byCode(kEntropyCodings);

} // namespace

const ChoiceItems<double>& aspectRatioItems() {
    // The context must be the one in the table's marks, since a translation is looked up by
    // context and text together. The object is static, so the reference stays valid for the whole
    // run.
    static constexpr ChoiceItems<double> items{"VideoFormatPage", kAspectRatios};
    return items;
}

const ChoiceItems<FrameRate>& frameRateItems() {
    static constexpr ChoiceItems<FrameRate> items{"VideoFormatPage", kFrameRates};
    return items;
}

const CodedChoiceItems& pictureStructureItems() {
    // The inner braces hold the context and the list, the last argument the same list sorted by
    // code. Both must come from one table: the type takes copies of several lengths, so the
    // compiler would accept another list's copy.
    static constexpr CodedChoiceItems items{{"VideoFormatPage", kPictureStructures},
                                            kPictureStructuresByCode};
    return items;
}

const CodedChoiceItems& fieldOrderItems() {
    static constexpr CodedChoiceItems items{{"VideoFormatPage", kFieldOrders}, kFieldOrdersByCode};
    return items;
}

const CodedChoiceItems& pulldownItems() {
    static constexpr CodedChoiceItems items{{"VideoFormatPage", kPulldowns}, kPulldownsByCode};
    return items;
}

const CodedChoiceItems& chromaFormatItems() {
    static constexpr CodedChoiceItems items{{"VideoFormatPage", kChromaFormats}, kChromaFormatsByCode};
    return items;
}

const ChoiceItems<int>& bitDepthItems() {
    // Bit depths have no sorted copy, hence the plain type without one.
    static constexpr ChoiceItems<int> items{"VideoFormatPage", kBitDepths};
    return items;
}

const CodedChoiceItems& bitrateModeItems() {
    static constexpr CodedChoiceItems items{{"BitratePage", kBitrateModes}, kBitrateModesByCode};
    return items;
}

const CodedChoiceItems& macroblockSearchItems() {
    // The context changes with the page: these texts are marked for MotionEstimationPage, not
    // VideoFormatPage.
    static constexpr CodedChoiceItems items{{"MotionEstimationPage", kMacroblockSearches},
                                            kMacroblockSearchesByCode};
    return items;
}

const CodedChoiceItems& subpixelSearchItems() {
    static constexpr CodedChoiceItems items{{"MotionEstimationPage", kSubpixelSearches},
                                            kSubpixelSearchesByCode};
    return items;
}

const CodedChoiceItems& entropyCodingItems() {
    // The marks of this table name MiscPage, so the context here does too.
    static constexpr CodedChoiceItems items{{"MiscPage", kEntropyCodings}, kEntropyCodingsByCode};
    return items;
}

} // namespace qv::settings
