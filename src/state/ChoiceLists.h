/* SPDX-License-Identifier: MIT */
#pragma once
// Every choice list of the settings pages, with the record codes its items stand for: the table of
// settings/ChoiceItems.h with the translations the pages and the dialog show.

#include "state/ChoiceList.h"

#include <QString>

namespace qv::state {

// A frame-rate item's rate; rates of the form n/1001 also take a recorded value within kNearFrameRate.
using settings::FrameRate;
using settings::kNearFrameRate;

// The aspect list carries the ratio it fixes; 0 keeps the ratio of the current picture size.
const ChoiceList<double>& aspectRatioList();
const ChoiceList<FrameRate>& frameRateList();
const ChoiceList<int>& pictureStructureList();
const ChoiceList<int>& fieldOrderList();
const ChoiceList<int>& pulldownList();
const ChoiceList<int>& chromaFormatList();
const ChoiceList<int>& bitDepthList();
const ChoiceList<int>& bitrateModeList();
const ChoiceList<int>& macroblockSearchList();
const ChoiceList<int>& subpixelSearchList();
const ChoiceList<int>& entropyCodingList();

// The index of the frame-rate item that stands for a recorded rate, or -1 for a custom rate: exact
// equality, except for the n/1001 rates, which match within kNearFrameRate.
qsizetype frameRateIndexOf(double rate);

// Record codes of the bitrate mode list, for the rules that depend on the mode.
using settings::BitrateModeCode;
using settings::kAverageQuantizer;
using settings::kConstantBitrate;
using settings::kConstantQuantizer;
using settings::kVariableBitrate;

} // namespace qv::state
