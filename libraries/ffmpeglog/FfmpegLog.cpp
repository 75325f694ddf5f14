// SPDX-License-Identifier: MIT
#include "ffmpeglog/FfmpegLog.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <cstdio>
#include <mutex>

namespace qv::ffmpeglog {

namespace {

thread_local FfmpegLogCapture* capturing = nullptr;

// One callback serves the whole process. A library prints nothing, so lines of threads outside a call
// (a host's own use of FFmpeg included) are dropped along with everything below an error.
void keepErrors(void*, int level, const char* format, va_list arguments) {
    if (capturing == nullptr || level > AV_LOG_ERROR)
        return;
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line(text);
    const auto end = line.find_last_not_of("\r\n ");
    line.erase(end == std::string::npos ? 0 : end + 1);
    if (!line.empty())
        capturing->record(std::move(line));
}

} // namespace

FfmpegLogCapture::FfmpegLogCapture() : enclosing_(capturing) {
    static std::once_flag installed;
    std::call_once(installed, [] { av_log_set_callback(keepErrors); });
    capturing = this;
}

FfmpegLogCapture::~FfmpegLogCapture() {
    capturing = enclosing_;
}

std::string FfmpegLogCapture::reasonFor(int code) const {
    if (!lastError_.empty())
        return lastError_;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace qv::ffmpeglog
