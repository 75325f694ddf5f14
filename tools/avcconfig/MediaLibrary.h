/* SPDX-License-Identifier: MIT */
#pragma once
// The media library as avcconfig uses it: loaded only by the commands that read or write video, so the
// other commands map none of FFmpeg.

#include "media/qv_avcmedia.h"

#include "platform/DynamicLibrary.h"

namespace avcconfig {

struct MediaFunctions {
    QvMediaInputOpenFn inputOpen = nullptr;
    QvMediaInputReadFn inputRead = nullptr;
    QvMediaInputCloseFn inputClose = nullptr;
    QvMediaOutputOpenFn outputOpen = nullptr;
    QvMediaOutputWriteFn outputWrite = nullptr;
    QvMediaOutputFinishFn outputFinish = nullptr;
    QvMediaOutputCloseFn outputClose = nullptr;
    QvMediaDemuxOpenFn demuxOpen = nullptr;
    QvMediaDemuxReadFn demuxRead = nullptr;
    QvMediaDemuxCloseFn demuxClose = nullptr;
};

class MediaLibrary {
public:
    MediaLibrary() = default;
    MediaLibrary(const MediaLibrary&) = delete;
    MediaLibrary& operator=(const MediaLibrary&) = delete;
    ~MediaLibrary();

    // Loads the library beside this program with every function; a failure is reported on stderr.
    bool load();
    const MediaFunctions& functions() const { return functions_; }

private:
    // Resolves one function; a missing one is reported on stderr.
    template <typename Function>
    bool resolve(Function& slot, const char* symbol);

    qv::platform::LibraryModule module_ = nullptr;
    MediaFunctions functions_;
};

} // namespace avcconfig
