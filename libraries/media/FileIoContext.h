/* SPDX-License-Identifier: MIT */
#pragma once
// FFmpeg's I/O on a file this library opened itself, so that FFmpeg opens no file of its own.

extern "C" {
#include <libavformat/avio.h>
}

#include <cstdint>

namespace qv::media {

using ReadCallback = int (*)(void* opaque, uint8_t* buffer, int size);
using WriteCallback = int (*)(void* opaque, uint8_t* buffer, int size);
using SeekCallback = int64_t (*)(void* opaque, int64_t offset, int whence);

// An I/O context with its buffer of `bufferSize` bytes, reading through `read` or writing through `write`
// (the other null); null when out of memory.
AVIOContext* newFileIoContext(int bufferSize, void* opaque, ReadCallback read, WriteCallback write,
                              SeekCallback seek);
// Frees the context and its buffer; null is allowed.
void freeFileIoContext(AVIOContext*& io);

// The position `offset` names from `whence` (SEEK_SET, SEEK_CUR or SEEK_END, AVSEEK_FORCE allowed) in a
// file of `size` bytes read or written at `position`; negative for a whence it does not know or a
// position before the start. AVSEEK_SIZE is the caller's to answer.
int64_t seekTarget(int64_t offset, int whence, int64_t position, int64_t size);

} // namespace qv::media
