// SPDX-License-Identifier: MIT
#include "FfmpegLog.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <mutex>

namespace qv::importer {

namespace {

thread_local FfmpegLogCapture* current = nullptr;

// FFmpeg has one log callback per process. Messages of a thread inside the importer are captured; those
// of other threads (a host using FFmpeg itself) are dropped, since a guest library prints nothing.
void logCallback(void*, int level, const char* format, va_list arguments) {
    if (current == nullptr || level > AV_LOG_ERROR)
        return;
    char line[200];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::string message(line);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    if (!message.empty())
        current->keepError(std::move(message));
}

} // namespace

FfmpegLogCapture::FfmpegLogCapture() : outer_(current) {
    static std::once_flag installed;
    std::call_once(installed, [] { av_log_set_callback(logCallback); });
    current = this;
}

FfmpegLogCapture::~FfmpegLogCapture() {
    current = outer_;
}

} // namespace qv::importer
