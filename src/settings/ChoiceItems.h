/* SPDX-License-Identifier: MIT */
#pragma once
// The one table of the pages' choice lists: each list's item texts in the order the pages show them, the
// record code each item stands for, and the translation context of the page that lists them. The names of
// the record's codes (FieldMeanings.h) and the dialog's choice lists (state/ChoiceLists.h) are views of it;
// the texts are marked for translation where the table is defined.

#include <span>
#include <string_view>

namespace qv::settings {

// A code of a record field with the name it stands for.
struct CodeName {
    int code;
    std::string_view name;
};

template <typename Code>
struct Choice {
    const char* text; // untranslated
    Code code;
};

template <typename Code>
struct ChoiceItems {
    const char* context; // translation context: the class name of the page that lists the items
    std::span<const Choice<Code>> items;
};

// A list of a field's int codes, with the same items ordered by code as well (how the codes are listed
// beside the key).
struct CodedChoiceItems : ChoiceItems<int> {
    std::span<const CodeName> byCode;
};

// A frame-rate item's rate; rates of the form n/1001 also take a recorded value within kNearFrameRate.
struct FrameRate {
    double rate;
    bool matchesNear;

    friend bool operator==(const FrameRate&, const FrameRate&) = default;
};
inline constexpr double kNearFrameRate = 0.0001;

// Record codes of the bitrate mode list, for the rules that depend on the mode.
enum BitrateModeCode : int {
    kConstantBitrate = 0,
    kConstantQuantizer = 1,
    kVariableBitrate = 2,
    kAverageQuantizer = 3,
};

// The aspect list carries the ratio it fixes; 0 keeps the ratio of the current picture size.
const ChoiceItems<double>& aspectRatioItems();
const ChoiceItems<FrameRate>& frameRateItems();
const CodedChoiceItems& pictureStructureItems();
const CodedChoiceItems& fieldOrderItems();
const CodedChoiceItems& pulldownItems();
const CodedChoiceItems& chromaFormatItems();
// The bit depths' codes are the numbers their texts say: they name no codes.
const ChoiceItems<int>& bitDepthItems();
const CodedChoiceItems& bitrateModeItems();
const CodedChoiceItems& macroblockSearchItems();
const CodedChoiceItems& subpixelSearchItems();
const CodedChoiceItems& entropyCodingItems();

} // namespace qv::settings
