// SPDX-License-Identifier: MIT
#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "platform/FileLockPosix.h"
#include "platform/FileTargetPosix.h"
#include "platform/ReadToEnd.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

using posix::FileTarget;
using posix::OwnedDescriptor;

constexpr unsigned kNameAttempts = 100;
constexpr const char* kTemporaryEnding = ".tmp";

std::string temporaryName(const std::string& prefix, unsigned attempt) {
    static const auto seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    char rest[40];
    std::snprintf(rest, sizeof rest, "%d-%08x%s", int(getpid()), seed + attempt * 2654435761u,
                  kTemporaryEnding);
    return prefix + rest;
}

// Whether the save that made a temporary file is over. The process named in the file's name must be
// gone, and nobody may hold the file's lock: a save of a process that this one cannot see (in another
// process namespace, or on another machine sharing the folder) holds it while it writes, and a reused
// process number only keeps a file longer.
bool saveIsOver(int folderDescriptor, const char* name, long pid) {
    if (kill(pid_t(pid), 0) == 0 || errno != ESRCH)
        return false;
    const int descriptor = openat(folderDescriptor, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return true; // a file this process cannot open has only the process number to go by
    const bool unlocked = flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    close(descriptor);
    return unlocked;
}

// Removes the temporary files of saves of the same target that are over (killed mid-way).
void removeStaleTemporaries(int folderDescriptor, const std::string& prefix) {
    const int listed = openat(folderDescriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* listing = fdopendir(listed);
    if (!listing) {
        close(listed);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !name.ends_with(kTemporaryEnding))
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.data() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '-' || pid == getpid())
            continue;
        if (saveIsOver(dirfd(listing), entry->d_name, pid))
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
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

// Reads the file `descriptor` opened (negative: the open failed, errno says why), and closes it.
FileContents readOpenedFile(int descriptor) {
    FileContents contents;
    if (descriptor < 0) {
        contents.result = errno == ENOENT ? FileReadResult::Missing : FileReadResult::Unreadable;
        return contents;
    }
    const OwnedDescriptor file(descriptor);
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        contents.result = FileReadResult::Unreadable;
        return contents;
    }
    return readToEnd(std::size_t(info.st_size > 0 ? info.st_size : 0), [&](char* buffer, std::size_t room) {
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, room);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    });
}

// Non-blocking, so that a FIFO in the file's place cannot hang the open; only regular files are read.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

} // namespace

FileContents readWholeFile(const std::string& path) {
    return readOpenedFile(open(path.c_str(), kReadFlags));
}

struct AtomicFileWriter::Temporary {
    FileTarget target; // the folder is the one the path was checked in: every name below is looked up there
    std::optional<FileLock> lock; // of the target, when the writer was asked to hold it
    std::string prefix;
    std::string name; // the temporary file's; empty while it has none
    int descriptor = -1;
    bool failed = false;

    ~Temporary() { abandon(); }

    int folder() const { return target.folder.get(); }

    // The lock tells saves that cannot see this process that the file is in use (see saveIsOver); a file
    // system without locks only loses that.
    bool open() {
        if (!create())
            return false;
        flock(descriptor, LOCK_EX | LOCK_NB);
        return true;
    }

    bool create() {
        // Unnamed where the file system allows: nobody can open it, and a kill leaves nothing behind. It
        // gets its name through /proc, so without /proc it would be written in vain.
        if (access("/proc/self/fd", X_OK) == 0) {
            descriptor = openat(folder(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
                return descriptor >= 0;
        }
        // O_EXCL makes a name taken by anyone else fail, and the next attempt tries another.
        return takeFreeName([this](const std::string& candidate) {
            descriptor = openat(folder(), candidate.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return descriptor >= 0;
        });
    }

    // Tries the temporary names in turn until `claim` gets one; a name that exists already (EEXIST)
    // moves on to the next, any other failure ends the search.
    template <typename Claim>
    bool takeFreeName(Claim claim) {
        for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::string candidate = temporaryName(prefix, attempt);
            if (claim(candidate)) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // Only once the contents are on the disk does the file get the old file's owner and mode.
    bool takeOverFileAttributes() {
        if (!target.exists)
            return fchmod(descriptor, posix::newFileMode()) == 0;
        // An ordinary user may not give a file away; the file is then the caller's, with the old mode.
        if (fchown(descriptor, target.info.st_uid, target.info.st_gid) != 0 && errno != EPERM)
            return false;
        return fchmod(descriptor, target.info.st_mode & 07777) == 0;
    }

    bool giveName() {
        if (!name.empty())
            return true;
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", descriptor);
        return takeFreeName([this, &self](const std::string& candidate) {
            return linkat(AT_FDCWD, self, folder(), candidate.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
    }

    bool commit() {
        if (descriptor < 0 || failed)
            return false;
        // A save killed while its file had a name left that file; the next save that can tell looks for
        // it: one that makes a named file itself (the file system has no unnamed ones), or one whose lock
        // a killed holder left. Others never list the folder.
        const bool named = !name.empty();
        if (fsync(descriptor) != 0 || !takeOverFileAttributes() || !giveName())
            return false;
        const bool closed = close(descriptor) == 0;
        descriptor = -1;
        if (!closed || renameat(folder(), name.c_str(), folder(), target.name.c_str()) != 0)
            return false;
        name.clear();
        // Makes the rename itself durable; some file systems cannot sync a folder, which changes nothing now.
        const int folderToSync = openat(folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderToSync >= 0) {
            fsync(folderToSync);
            close(folderToSync);
        }
        if (named || followsAKilledHolder())
            removeStaleTemporaries(folder(), prefix);
        return true;
    }

    // What the writer's own lock learnt as it was taken; else what the lock file tells of its holder.
    bool followsAKilledHolder() const {
        const std::optional<bool> known = lock ? lock->followsAKilledHolder() : std::nullopt;
        if (known.has_value())
            return *known;
        return posix::heldAfterAKilledHolder(folder(), target.name);
    }

    void abandon() {
        if (descriptor >= 0) {
            close(descriptor);
            descriptor = -1;
        }
        if (!name.empty()) {
            unlinkat(folder(), name.c_str(), 0);
            name.clear();
        }
    }
};

AtomicFileWriter::AtomicFileWriter(const std::string& path, TargetNameCheck acceptsTarget,
                                   std::optional<std::chrono::milliseconds> lockWait) {
    auto temporary = std::make_unique<Temporary>();
    if (!posix::resolveFileTarget(path, temporary->target))
        return;
    // Only a regular file is replaced: renaming over a device or a folder would do harm or fail late.
    if (temporary->target.exists && !S_ISREG(temporary->target.info.st_mode))
        return;
    const std::string_view fileName = temporary->target.name;
    if (fileName.empty() || (acceptsTarget && !acceptsTarget(fileName)))
        return;
    if (lockWait && !temporary->lock.emplace(temporary->target, *lockWait).held())
        return;
    temporary->prefix = temporaryNamePrefix(fileName);
    if (temporary->open())
        temporary_ = std::move(temporary);
}

AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::isOpen() const {
    return temporary_ != nullptr;
}

FileContents AtomicFileWriter::readTarget() const {
    if (!temporary_)
        return FileContents{FileReadResult::Unreadable, nullptr, 0};
    const FileTarget& target = temporary_->target;
    // Without following a link: the name was no link when the path was resolved, and a link put there
    // since could lead anywhere.
    return readOpenedFile(openat(target.folder.get(), target.name.c_str(), kReadFlags | O_NOFOLLOW));
}

bool AtomicFileWriter::write(std::string_view bytes) {
    if (!temporary_ || temporary_->failed)
        return false;
    temporary_->failed = !writeAll(temporary_->descriptor, bytes);
    return !temporary_->failed;
}

bool AtomicFileWriter::seek(std::uint64_t offset) {
    if (!temporary_ || temporary_->failed)
        return false;
    temporary_->failed = lseek(temporary_->descriptor, off_t(offset), SEEK_SET) < 0;
    return !temporary_->failed;
}

bool AtomicFileWriter::commit() {
    if (!temporary_)
        return false;
    const bool committed = temporary_->commit();
    temporary_.reset();
    return committed;
}

} // namespace qv::platform
