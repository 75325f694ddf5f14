// SPDX-License-Identifier: MIT
#include "FloorIo.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::bench {

namespace {

struct FileContents {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

bool readWhole(const char* path, FileContents& contents) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool complete = fstat(fd, &info) == 0;
    if (complete) {
        contents.size = std::size_t(info.st_size);
        contents.bytes.reset(new char[contents.size]);
        complete = read(fd, contents.bytes.get(), contents.size) == ssize_t(contents.size);
    }
    close(fd);
    return complete;
}

} // namespace

std::size_t readAndSplitLines(const char* path) {
    FileContents contents;
    if (!readWhole(path, contents))
        return 0;
    std::size_t lineCount = 0;
    const char* cursor = contents.bytes.get();
    const char* end = cursor + contents.size;
    while (cursor < end) {
        const auto* lineEnd = static_cast<const char*>(std::memchr(cursor, '\n', std::size_t(end - cursor)));
        ++lineCount;
        cursor = lineEnd ? lineEnd + 1 : end;
    }
    return lineCount;
}

bool readAndWriteBack(const char* path) {
    FileContents contents;
    if (!readWhole(path, contents))
        return false;
    const int fd = open(path, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = write(fd, contents.bytes.get(), contents.size) == ssize_t(contents.size);
    return close(fd) == 0 && written;
}

} // namespace qv::bench
