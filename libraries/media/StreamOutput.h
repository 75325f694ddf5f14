/* SPDX-License-Identifier: MIT */
#pragma once
// An H.264 stream written to a file: muxed into a container by FFmpeg, or its access units as they are.

#include "qv_avcmedia.h"

#include <memory>
#include <string>

namespace qv::media {

class StreamOutput {
public:
    // Null, with the reason, when the file cannot be made or the container refuses the stream.
    static std::unique_ptr<StreamOutput> open(const std::string& path, int32_t container,
                                              const QvEncPictureFormat& format, const uint8_t* headers,
                                              int32_t headersSize, std::string& reason);
    // Frees FFmpeg's contexts; a file that was not finished is removed.
    ~StreamOutput();
    StreamOutput(const StreamOutput&) = delete;
    StreamOutput& operator=(const StreamOutput&) = delete;

    bool write(const QvEncAccessUnit& unit, std::string& reason);
    // Writes the container's trailer and puts the file in its place.
    bool finish(std::string& reason);

    struct State; // the file and FFmpeg's contexts

private:
    explicit StreamOutput(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace qv::media
