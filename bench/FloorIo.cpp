// SPDX-License-Identifier: MIT
#include "FloorIo.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::bench {

namespace {

// Reads a whole file with one read call, then counts its lines, writes the bytes back in place, or
// writes them to a neighbouring file that is renamed over the original. The three public functions
// start with readWhole, which sizes its buffer from fstat, and they report a failed step as 0 or
// false. The buffer belongs to the caller's FileContents and is freed on return.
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
        // Plain new[] leaves the bytes uninitialised, so no time goes into zeroing memory that the
        // read overwrites.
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
        // A last line without a newline still counts: "a\nb" gives 2, and "a\n" gives 1.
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

bool readAndReplaceDurably(const char* path) {
    FileContents contents;
    if (!readWhole(path, contents))
        return false;
    const std::string target = path;
    const std::size_t slash = target.rfind('/');
    // "/tmp/a.cfg" gives "/tmp/"; a bare file name gives ".", the current folder.
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string temporary = target + ".floor-tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The data is synced before the rename, so that after a crash the final name does not point at
    // contents that never reached the disk.
    const bool written =
        write(fd, contents.bytes.get(), contents.size) == ssize_t(contents.size) && fsync(fd) == 0;
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename is a change to the folder, so the folder needs its own fsync. A failure from here
    // on returns false although the file is already replaced.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return false;
    const bool synced = fsync(folderFd) == 0;
    return close(folderFd) == 0 && synced;
}

} // namespace qv::bench
