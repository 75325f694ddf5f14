/* SPDX-License-Identifier: MIT */
#pragma once
// The read loop of readWholeFile, the same on every system; only the call that reads differs.

#include "platform/FileIo.h"

#include <cstring>

namespace qv::platform {

// Reads with `readSome(buffer, room)`, which gives the number of bytes it read, 0 at the end of the file
// or a negative number on failure. One spare byte beyond `expectedSize` shows the end without growing; a
// file that grows meanwhile grows the buffer. A read may return less than asked anywhere in a file (the
// systems cap one read, network and user-space file systems return less), so a read short of the room
// ends it only where it brings the bytes up to the size the system reported (the file as it was then);
// otherwise only a read of nothing does. A failure part way gives Unreadable and no bytes.
template <typename ReadSome>
FileContents readToEnd(std::size_t expectedSize, ReadSome readSome) {
    FileContents contents;
    std::size_t capacity = (expectedSize > 0 ? expectedSize : 4096) + 1;
    contents.bytes = std::make_unique_for_overwrite<char[]>(capacity);
    contents.result = FileReadResult::Read;
    for (;;) {
        if (contents.size == capacity) {
            const std::size_t grown = capacity * 2;
            auto bigger = std::make_unique_for_overwrite<char[]>(grown);
            std::memcpy(bigger.get(), contents.bytes.get(), contents.size);
            contents.bytes = std::move(bigger);
            capacity = grown;
        }
        const std::size_t room = capacity - contents.size;
        const auto got = readSome(contents.bytes.get() + contents.size, room);
        if (got < 0)
            return FileContents{FileReadResult::Unreadable, nullptr, 0};
        if (got == 0)
            return contents;
        contents.size += std::size_t(got);
        if (std::size_t(got) < room && expectedSize > 0 && contents.size == expectedSize)
            return contents;
    }
}

} // namespace qv::platform
