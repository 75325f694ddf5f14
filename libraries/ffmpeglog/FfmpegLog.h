/* SPDX-License-Identifier: MIT */
#pragma once
// FFmpeg's log while a call of a library that uses FFmpeg runs: nothing reaches stdout or stderr, and the
// last error line is kept so that a failure can say what FFmpeg saw.

#include <string>

namespace qv::ffmpeglog {

// Captures FFmpeg's messages of this thread for its lifetime (one per entry point call).
class FfmpegLogCapture {
public:
    FfmpegLogCapture();
    FfmpegLogCapture(const FfmpegLogCapture&) = delete;
    FfmpegLogCapture& operator=(const FfmpegLogCapture&) = delete;
    ~FfmpegLogCapture();

    // FFmpeg's last error line of this call, without its line break; empty when there was none.
    const std::string& lastError() const { return lastError_; }

    // What went wrong with FFmpeg's result `code`: its last error line when it logged one, else the
    // code's own text.
    std::string reasonFor(int code) const;

    // Called by the log callback only.
    void record(std::string line) { lastError_ = std::move(line); }

private:
    FfmpegLogCapture* enclosing_;
    std::string lastError_;
};

} // namespace qv::ffmpeglog
