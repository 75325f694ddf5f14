// SPDX-License-Identifier: MIT
#include "FileIoContext.h"

extern "C" {
#include <libavutil/mem.h>
}

#include <cstdio>

namespace qv::media {

AVIOContext* newFileIoContext(int bufferSize, void* opaque, ReadCallback read, WriteCallback write,
                              SeekCallback seek) {
    auto* buffer = static_cast<uint8_t*>(av_malloc(std::size_t(bufferSize)));
    if (buffer == nullptr)
        return nullptr;
    AVIOContext* io =
        avio_alloc_context(buffer, bufferSize, write != nullptr ? 1 : 0, opaque, read, write, seek);
    // The context takes the buffer over only when it is created; otherwise it is still ours to
    // free.
    if (io == nullptr)
        av_free(buffer);
    return io;
}

void freeFileIoContext(AVIOContext*& io) {
    // avio_context_free does not free the buffer. It is taken from io because FFmpeg may have
    // replaced the one first allocated.
    if (io != nullptr)
        av_freep(&io->buffer);
    avio_context_free(&io);
}

int64_t seekTarget(int64_t offset, int whence, int64_t position, int64_t size) {
    const int64_t target = [&]() -> int64_t {
        // AVSEEK_FORCE is only a hint, so it is masked off before the comparison.
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET:
            return offset;
        case SEEK_CUR:
            return position + offset;
        case SEEK_END:
            return size + offset;
        default:
            return -1;
        }
    }();
    // With size 100, SEEK_END and -30 give 70; SEEK_CUR with -20 at position 10 gives -10,
    // returned as -1.
    return target < 0 ? -1 : target;
}

} // namespace qv::media
