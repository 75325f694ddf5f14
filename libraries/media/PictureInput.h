/* SPDX-License-Identifier: MIT */
#pragma once
// The pictures of a video file: its first video stream decoded and converted to an encoder's format.

#include "qv_avcmedia.h"

#include <memory>
#include <string>

namespace qv::media {

class PictureInput {
public:
    // Null, with the reason, when the file is no local regular file, no video file FFmpeg reads, or has
    // no video stream it can decode into `format`.
    static std::unique_ptr<PictureInput> open(const std::string& path, const QvEncPictureFormat& format,
                                              QvMediaInputInfo& info, std::string& reason);
    ~PictureInput();
    PictureInput(const PictureInput&) = delete;
    PictureInput& operator=(const PictureInput&) = delete;

    // QV_MEDIA_OK with the next picture and the ticks it lasts (0 when unknown), QV_MEDIA_END after the
    // last (whose planes stay valid), QV_MEDIA_FAILED with the reason.
    int32_t read(QvEncPicture& picture, int64_t& duration, std::string& reason);

    struct State; // FFmpeg's contexts

private:
    explicit PictureInput(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace qv::media
