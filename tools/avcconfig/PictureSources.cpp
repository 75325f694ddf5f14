// SPDX-License-Identifier: MIT
#include "PictureSources.h"

#include <cstdio>

namespace avcconfig {

// Hands out pictures one call at a time, counting up to a limit for the pattern or passing on the
// media library's reads, whose failures are printed with the path and folded into QV_MEDIA_FAILED.
int32_t PatternSource::next(QvEncPicture& picture, int64_t& duration) {
    if (index_ >= frames_)
        return QV_MEDIA_END;
    picture = pattern_.picture(index_++);
    duration = frameDuration_;
    return QV_MEDIA_OK;
}

FileSource::~FileSource() {
    media_.inputClose(input_);
}

int32_t FileSource::next(QvEncPicture& picture, int64_t& duration) {
    QvMediaError error{};
    const int32_t result = media_.inputRead(input_, &picture, &duration, &error);
    if (result != QV_MEDIA_OK && result != QV_MEDIA_END) {
        std::fprintf(stderr, "avcconfig: %s: %s\n", path_.c_str(), error.text);
        return QV_MEDIA_FAILED;
    }
    return result;
}

} // namespace avcconfig
