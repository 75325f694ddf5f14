// SPDX-License-Identifier: MIT
#include "FrameTiming.h"

namespace avcconfig {

FrameTiming::Slots FrameTiming::place(int64_t pts) {
    if (pts < 0)
        return {nextSlot_, 0};
    // Ties to the earlier slot, so that of pictures at twice the rate those on the slots are kept.
    const int64_t slot = nearestSlot(pts);
    if (slot < nextSlot_)
        return {nextSlot_, 0};
    const Slots slots{nextSlot_, slot - nextSlot_ + 1};
    nextSlot_ = slot + 1;
    return slots;
}

FrameTiming::Slots FrameTiming::finish(int64_t end) {
    const int64_t endSlot = end > 0 ? nearestSlot(end) : 0;
    if (endSlot <= nextSlot_)
        return {nextSlot_, 0};
    const Slots slots{nextSlot_, endSlot - nextSlot_};
    nextSlot_ = endSlot;
    return slots;
}

} // namespace avcconfig
