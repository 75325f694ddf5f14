// SPDX-License-Identifier: MIT
#include "ScalingList.h"

#include "SyntaxElements.h"

namespace qv::h264 {

namespace {

// Steps over scaling lists without keeping their entries; the scales are tracked only to know when
// the deltas stop.
void readScalingList(SyntaxReader& reader, int size) {
    int lastScale = 8;
    int nextScale = 8;
    for (int j = 0; j < size && !reader.failed(); ++j) {
        if (nextScale != 0) {
            const int delta = reader.signedGolomb(elements::delta_scale, j);
            // Adding 256 keeps the remainder from going negative. From 8, a delta of -8 gives 256
            // % 256 = 0, and no further delta is read.
            nextScale = (lastScale + delta + 256) % 256;
            if (j == 0 && nextScale == 0)
                return; // the default list
        }
        lastScale = nextScale == 0 ? lastScale : nextScale;
    }
}

} // namespace

void readScalingLists(SyntaxReader& reader, int presentFlagCount, const Element& presentFlag) {
    for (int i = 0; i < presentFlagCount && !reader.failed(); ++i)
        if (reader.flag(presentFlag, i))
            readScalingList(reader, i < 6 ? 16 : 64);
}

} // namespace qv::h264
