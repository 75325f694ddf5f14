// SPDX-License-Identifier: MIT
#include "platform/ReadOnlyFile.h"

#include "platform/WindowsText.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace qv::platform {

// Opens the file by its UTF-16 system path and checks the type on the descriptor, which is closed
// again when it is not a regular file. Otherwise the object owns it until the destructor. A read
// is a seek followed by a read from there.
std::unique_ptr<ReadOnlyFile> ReadOnlyFile::open(const std::string& path, std::string& reason) {
    const auto wide = windows::systemPath(path);
    if (!wide) {
        reason = "the name is no valid UTF-8";
        return nullptr;
    }
    int descriptor = -1;
    // Binary mode keeps line ends and Ctrl-Z bytes as they are in the file; _SH_DENYNO lets other
    // programs go on using it.
    if (_wsopen_s(&descriptor, wide->c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    struct _stat64 status {};
    if (_fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        _close(descriptor);
        reason = "not a regular file";
        return nullptr;
    }
    return std::unique_ptr<ReadOnlyFile>(new ReadOnlyFile(descriptor, static_cast<int64_t>(status.st_size)));
}

ReadOnlyFile::~ReadOnlyFile() {
    _close(descriptor_);
}

// The descriptor's position moves with each read: a file is read by one thread at a time.
int64_t ReadOnlyFile::readAt(int64_t offset, void* buffer, std::size_t count) const {
    if (_lseeki64(descriptor_, offset, SEEK_SET) < 0)
        return -1;
    // _read refuses counts above INT_MAX, so one call takes at most 1 GiB: a request for 3 GiB
    // brings 1 GiB or less, and the caller asks again.
    const unsigned chunk = count > 0x40000000u ? 0x40000000u : static_cast<unsigned>(count);
    return _read(descriptor_, buffer, chunk);
}

} // namespace qv::platform
