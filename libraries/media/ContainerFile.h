/* SPDX-License-Identifier: MIT */
#pragma once
// A media file opened for FFmpeg's demuxers through this library's own reads of the one file named:
// FFmpeg opens no file of its own, and formats that would open further files are not among those read.

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <memory>
#include <string>

namespace qv::media {

class ContainerFile {
public:
    ContainerFile();
    ~ContainerFile();
    ContainerFile(const ContainerFile&) = delete;
    ContainerFile& operator=(const ContainerFile&) = delete;

    // Opens the local regular file at `path` and reads its streams' parameters; false with the reason.
    bool open(const std::string& path, std::string& reason);
    // The index of the first video stream that is no attached picture; -1, with the reason, when none.
    int firstVideoStream(std::string& reason) const;
    // The file's length in milliseconds as the container tells it; -1 when it does not.
    int64_t durationMs() const;

    AVFormatContext* format() const { return format_; }

    struct Cursor; // the file and the position FFmpeg reads at

private:
    std::unique_ptr<Cursor> cursor_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
};

} // namespace qv::media
