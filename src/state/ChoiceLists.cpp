// SPDX-License-Identifier: MIT
#include "state/ChoiceLists.h"

#include <cmath>

namespace qv::state {
namespace {

// Wraps the choice tables of the settings namespace in ChoiceList objects, which add translation
// and lookup of the texts. A list is built on the first call of its function and lives until the
// program ends, so every call gives the same address, and DialogChoiceTexts relies on that by
// using the address as its key. A list holds a span, not items of its own. Recorded frame rates
// get a separate lookup, since some items also accept a value that only comes near their rate.
template <typename Code>
ChoiceList<Code> listOf(const settings::ChoiceItems<Code>& table) {
    return {table.context, table.items};
}

} // namespace

const ChoiceList<double>& aspectRatioList() {
    static const ChoiceList<double> list = listOf(settings::aspectRatioItems());
    return list;
}
const ChoiceList<FrameRate>& frameRateList() {
    static const ChoiceList<FrameRate> list = listOf(settings::frameRateItems());
    return list;
}
const ChoiceList<int>& pictureStructureList() {
    static const ChoiceList<int> list = listOf(settings::pictureStructureItems());
    return list;
}
const ChoiceList<int>& fieldOrderList() {
    static const ChoiceList<int> list = listOf(settings::fieldOrderItems());
    return list;
}
const ChoiceList<int>& pulldownList() {
    static const ChoiceList<int> list = listOf(settings::pulldownItems());
    return list;
}
const ChoiceList<int>& chromaFormatList() {
    static const ChoiceList<int> list = listOf(settings::chromaFormatItems());
    return list;
}
const ChoiceList<int>& bitDepthList() {
    static const ChoiceList<int> list = listOf(settings::bitDepthItems());
    return list;
}
const ChoiceList<int>& bitrateModeList() {
    static const ChoiceList<int> list = listOf(settings::bitrateModeItems());
    return list;
}
const ChoiceList<int>& macroblockSearchList() {
    static const ChoiceList<int> list = listOf(settings::macroblockSearchItems());
    return list;
}
const ChoiceList<int>& subpixelSearchList() {
    static const ChoiceList<int> list = listOf(settings::subpixelSearchItems());
    return list;
}
const ChoiceList<int>& entropyCodingList() {
    static const ChoiceList<int> list = listOf(settings::entropyCodingItems());
    return list;
}

qsizetype frameRateIndexOf(double rate) {
    const auto& items = settings::frameRateItems().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const FrameRate& item = items[i].code;
        // The comparison is strict, so a rate exactly kNearFrameRate away does not match. The
        // first match in table order wins, and a NaN matches no item.
        if (item.matchesNear ? std::abs(rate - item.rate) < kNearFrameRate : rate == item.rate)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

} // namespace qv::state
