/* SPDX-License-Identifier: MIT */
#pragma once
// The H.264 stream of a media file as Annex B bytes, packet by packet, as it was coded: nothing decoded.
// MP4 and Matroska carry NAL units with length prefixes and the parameter sets apart; they come out with
// start codes and the parameter sets in front of the key frames, as a raw stream has them.

#include "qv_avcmedia.h"

#include <memory>
#include <string>

namespace qv::media {

class StreamDemux {
public:
    // Null, with the reason, when the file is no local regular file, no file FFmpeg reads, or its first
    // video stream is not H.264.
    static std::unique_ptr<StreamDemux> open(const std::string& path, QvMediaDemuxInfo& info,
                                             std::string& reason);
    ~StreamDemux();
    StreamDemux(const StreamDemux&) = delete;
    StreamDemux& operator=(const StreamDemux&) = delete;

    // QV_MEDIA_OK with the next packet's bytes (valid until the next call), QV_MEDIA_END after the last,
    // QV_MEDIA_FAILED with the reason.
    int32_t read(const uint8_t*& data, int32_t& size, std::string& reason);

    struct State; // FFmpeg's contexts

private:
    explicit StreamDemux(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace qv::media
