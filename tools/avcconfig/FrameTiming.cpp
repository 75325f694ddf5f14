#include "FrameTiming.h"

namespace avcconfig {

FrameTiming::Slots FrameTiming::place(int64_t pts) {
    if (pts < 0)
        return {nextSlot_, 0};
    // The nearest slot; a time half way between two counts for the earlier one, so that of pictures at
    // twice the rate those on the slots are kept.
    const int64_t slot = (pts + (frameDuration_ - 1) / 2) / frameDuration_;
    if (slot < nextSlot_)
        return {nextSlot_, 0};
    const Slots slots{nextSlot_, slot - nextSlot_ + 1};
    nextSlot_ = slot + 1;
    return slots;
}

} // namespace avcconfig
