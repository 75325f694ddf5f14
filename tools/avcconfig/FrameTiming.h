/* SPDX-License-Identifier: MIT */
#pragma once
// A constant frame rate from pictures whose times follow another rate, or none: each picture takes the
// frame slots from the one its time falls in up to the next picture's, so it is sent once, more than
// once (the input's rate is lower), or not at all (higher).

#include <cstdint>

namespace avcconfig {

class FrameTiming {
public:
    explicit FrameTiming(int64_t frameDuration) : frameDuration_(frameDuration) {}

    // The slots the picture at `pts` (ticks from the first picture) fills: [first, first + count).
    struct Slots {
        int64_t first;
        int64_t count; // 0 when an earlier picture holds its slot
    };
    Slots place(int64_t pts);
    // The slots the last picture fills on until `end` (the ticks where it stops showing).
    Slots finish(int64_t end);

    // The pts of slot `slot`.
    int64_t ptsOf(int64_t slot) const { return slot * frameDuration_; }

private:
    // The slot nearest `pts`, a time half way between two counting for the earlier one.
    int64_t nearestSlot(int64_t pts) const { return (pts + (frameDuration_ - 1) / 2) / frameDuration_; }

    int64_t frameDuration_;
    int64_t nextSlot_ = 0;
};

} // namespace avcconfig
