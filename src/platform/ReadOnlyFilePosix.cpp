// SPDX-License-Identifier: MIT
#include "platform/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

// Opens a regular file in three steps: the type is checked by name, the file is opened, and the
// type is checked again on the descriptor, because the name may lead elsewhere by then. The
// descriptor then belongs to the object until its destructor closes it. Reads give their own
// offset, so calls share no file position.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

} // namespace

std::unique_ptr<ReadOnlyFile> ReadOnlyFile::open(const std::string& path, std::string& reason) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = std::string("not a regular file (") + kindOf(status.st_mode) + ")";
        return nullptr;
    }
    // Non-blocking, so that a file swapped for a FIFO after the check cannot hang the open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    // From here the type and size are those of the opened file, not of the name. No object owns
    // the descriptor yet, so a refusal must close it.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = "not a regular file";
        return nullptr;
    }
    return std::unique_ptr<ReadOnlyFile>(new ReadOnlyFile(descriptor, static_cast<int64_t>(status.st_size)));
}

ReadOnlyFile::~ReadOnlyFile() {
    ::close(descriptor_);
}

int64_t ReadOnlyFile::readAt(int64_t offset, void* buffer, std::size_t count) const {
    for (;;) {
        const ssize_t got = ::pread(descriptor_, buffer, count, static_cast<off_t>(offset));
        if (got >= 0)
            return got;
        // A signal that arrives before any byte is read gives EINTR, and the same read is tried
        // again.
        if (errno != EINTR)
            return -1;
    }
}

} // namespace qv::platform
