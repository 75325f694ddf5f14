/* SPDX-License-Identifier: MIT */
#pragma once
// FFmpeg's log while a media call runs: nothing reaches stdout or stderr, and the last error line is kept
// so that a failure can say what FFmpeg saw.

#include <string>

namespace qv::media {

// Captures FFmpeg's messages of this thread for its lifetime (one per entry point call).
class MediaLogCapture {
public:
    MediaLogCapture();
    MediaLogCapture(const MediaLogCapture&) = delete;
    MediaLogCapture& operator=(const MediaLogCapture&) = delete;
    ~MediaLogCapture();

    // FFmpeg's last error line of this call, without its line break; empty when there was none.
    const std::string& lastError() const { return lastError_; }

    // What went wrong with FFmpeg's result `code`: its last error line when it logged one, else the
    // code's own text.
    std::string reasonFor(int code) const;

    // Called by the log callback only.
    void record(std::string line) { lastError_ = std::move(line); }

private:
    MediaLogCapture* enclosing_;
    std::string lastError_;
};

} // namespace qv::media
