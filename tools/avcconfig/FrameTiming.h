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

    // The pts of slot `slot`.
    int64_t ptsOf(int64_t slot) const { return slot * frameDuration_; }

private:
    int64_t frameDuration_;
    int64_t nextSlot_ = 0;
};

} // namespace avcconfig
