#include "settings/FileIo.h"

#include <cerrno>
#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::settings {

namespace {

constexpr int kMaxLinkHops = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces: the final target of a chain of symbolic links, or the path itself.
bool resolveLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::string target(std::size_t(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || std::size_t(length) >= target.size())
            return false;
        target.resize(std::size_t(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return false;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

FileContents readWholeFile(const std::string& path) {
    FileContents contents;
    // Non-blocking, so that a FIFO in the file's place cannot hang the open; only regular files are read.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        contents.result = errno == ENOENT ? FileReadResult::Missing : FileReadResult::Unreadable;
        return contents;
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        contents.result = FileReadResult::Unreadable;
        return contents;
    }
    // One spare byte shows whether the file grew after fstat; files of unknown size grow the buffer.
    std::size_t capacity = std::size_t(info.st_size > 0 ? info.st_size : 4096) + 1;
    contents.bytes = std::make_unique_for_overwrite<char[]>(capacity);
    contents.result = FileReadResult::Read;
    for (;;) {
        if (contents.size == capacity) {
            const std::size_t grown = capacity * 2;
            auto bigger = std::make_unique_for_overwrite<char[]>(grown);
            std::copy(contents.bytes.get(), contents.bytes.get() + contents.size, bigger.get());
            contents.bytes = std::move(bigger);
            capacity = grown;
        }
        const ssize_t got =
            ::read(descriptor, contents.bytes.get() + contents.size, capacity - contents.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            contents = FileContents{FileReadResult::Unreadable, nullptr, 0};
            break;
        }
        if (got == 0)
            break;
        const bool shortRead = std::size_t(got) < capacity - contents.size;
        contents.size += std::size_t(got);
        // A regular file reads short only at its end, so the usual file takes a single read.
        if (shortRead)
            break;
    }
    close(descriptor);
    return contents;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : targetPath_(path) {
    if (!resolveLinks(targetPath_))
        return;
    struct stat existing {};
    const bool exists = stat(targetPath_.c_str(), &existing) == 0;
    // Only a regular file is replaced: renaming over a device or a folder would do harm or fail late.
    if (exists && !S_ISREG(existing.st_mode))
        return;
    // O_EXCL makes a name taken by anyone else fail, and the next attempt tries another.
    const auto seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".tmp-%d-%08x", int(getpid()), seed + attempt * 2654435761u);
        temporaryPath_ = targetPath_ + suffix;
        // A new file gets 0666 less the umask, like the file the save would otherwise have created.
        descriptor_ = open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        temporaryPath_.clear();
        return;
    }
    if (exists) {
        // Ownership is kept where the process may set it (an ordinary user then owns the new file);
        // the permission bits always.
        [[maybe_unused]] const int owned = fchown(descriptor_, existing.st_uid, existing.st_gid);
        if (fchmod(descriptor_, existing.st_mode & 07777) != 0)
            abandon();
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    abandon();
}

bool AtomicFileWriter::write(std::string_view bytes) {
    if (descriptor_ < 0 || failed_)
        return false;
    failed_ = !writeAll(descriptor_, bytes);
    return !failed_;
}

bool AtomicFileWriter::commit() {
    if (descriptor_ < 0 || failed_) {
        abandon();
        return false;
    }
    const bool flushed = fsync(descriptor_) == 0;
    const bool closed = close(descriptor_) == 0;
    descriptor_ = -1;
    if (!flushed || !closed || rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) {
        abandon();
        return false;
    }
    temporaryPath_.clear();
    // Makes the rename itself durable; some file systems cannot sync a folder, which changes nothing now.
    const int folder = open(folderOf(targetPath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

void AtomicFileWriter::abandon() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.empty()) {
        unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

} // namespace qv::settings
