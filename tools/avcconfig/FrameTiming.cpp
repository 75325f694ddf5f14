#include "FrameTiming.h"

namespace avcconfig {

FrameTiming::Slots FrameTiming::place(int64_t pts) {
    // The nearest slot; a time half way between two counts for the later one.
    const int64_t half = frameDuration_ / 2;
    const int64_t slot = pts >= 0 ? (pts + half) / frameDuration_ : -((-pts + half - 1) / frameDuration_);
    if (slot < nextSlot_)
        return {nextSlot_, 0};
    const Slots slots{nextSlot_, slot - nextSlot_ + 1};
    nextSlot_ = slot + 1;
    return slots;
}

} // namespace avcconfig
