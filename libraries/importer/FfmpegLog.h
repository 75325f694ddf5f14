/* SPDX-License-Identifier: MIT */
#pragma once
// FFmpeg's log while the importer works: nothing reaches stdout or stderr, and the last error line is
// kept for the reason text.

#include <string>

namespace qv::importer {

// Captures FFmpeg's messages of this thread for its lifetime.
class FfmpegLogCapture {
public:
    FfmpegLogCapture();
    FfmpegLogCapture(const FfmpegLogCapture&) = delete;
    FfmpegLogCapture& operator=(const FfmpegLogCapture&) = delete;
    ~FfmpegLogCapture();

    // The last error message, without its line break; empty when there was none.
    const std::string& lastError() const { return lastError_; }
    void keepError(std::string message) { lastError_ = std::move(message); }

private:
    FfmpegLogCapture* outer_;
    std::string lastError_;
};

} // namespace qv::importer
