/* SPDX-License-Identifier: MIT */
#pragma once
// The moving test picture of encode --pattern: colour bars that scroll sideways over a diagonal gradient
// that drifts the other way, so that motion search and B-frames have something to do. Made for any
// picture format an encoder takes.

#include "qv_config_avc/qv_enc_avc.h"

#include <cstdint>
#include <vector>

namespace avcconfig {

class TestPattern {
public:
    explicit TestPattern(const QvEncPictureFormat& format);

    // Picture `index` (0 up), its pts index frame durations; the planes stay valid until the next call.
    const QvEncPicture& picture(int64_t index);

private:
    template <typename Sample>
    void draw(int64_t index);

    QvEncPictureFormat format_;
    std::vector<uint8_t> planes_[3];
    QvEncPicture picture_{};
};

} // namespace avcconfig
