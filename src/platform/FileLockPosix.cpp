// SPDX-License-Identifier: MIT
// The lock is an open-file-description lock on a hidden lock file beside the target (its name made like
// the temporary files' names): the system drops it with the holder's last descriptor, so a killed holder
// blocks nobody, and no close of another descriptor of the config file (a load's, say) touches it. The
// holder writes who it is into the file, so that the same thread taking it again through another copy of
// this code (a host holding it around a module's save) is told it holds it already. The holder removes the
// file before it lets go; a waiter that then gets the lock of a removed file tries again.

#include "platform/FileLockPosix.h"
#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "platform/FileTargetPosix.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

using posix::OwnedDescriptor;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr const char* kLockEnding = "lock";
// The byte after the holder's identity: whether the holder before it was killed holding the lock.
constexpr char kAfterKilledHolder = 'k';
constexpr char kAfterRelease = '-';
constexpr milliseconds kFirstPause{1};
constexpr milliseconds kLongestPause{20};

// The process's start time, in clock ticks since boot (field 22 of /proc/self/stat), so that a number of
// a dead holder that the system gives out again names nobody.
unsigned long long processStart() {
    unsigned long long start = 0;
    if (FILE* status = std::fopen("/proc/self/stat", "re")) {
        char line[1024];
        if (std::fgets(line, sizeof line, status))
            if (const char* afterName = std::strrchr(line, ')'))
                std::sscanf(afterName + 1,
                            " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d "
                            "%*d %*d %llu",
                            &start);
        std::fclose(status);
    }
    return start;
}

// The calling thread, the same text in every copy of this code in the process, of a fixed length.
constexpr std::size_t kIdentityLength = 10 + 1 + 10 + 1 + 20 + 1;

std::string threadIdentity() {
    char identity[kIdentityLength + 1];
    std::snprintf(identity, sizeof identity, "%010d %010d %020llu\n", int(getpid()), int(gettid()),
                  processStart());
    return identity;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool namesThisThread(int descriptor, const std::string& identity) {
    char written[64];
    const ssize_t length = pread(descriptor, written, sizeof written, 0);
    return length > ssize_t(identity.size()) &&
           identity.compare(0, identity.size(), written, identity.size()) == 0;
}

// What a file system without locks (or a kernel without this kind) answers.
bool withoutLocks(int error) {
    return error == ENOLCK || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Where a save of the path ends up; no folder where a save would refuse the path.
posix::FileTarget saveTargetOf(const std::string& path) {
    posix::FileTarget target;
    if (!posix::resolveFileTarget(path, target))
        return posix::FileTarget{};
    return target;
}

bool lockAtOnce(int descriptor) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(descriptor, F_OFD_SETLK, &whole) == 0;
}

} // namespace

std::string lockFileName(std::string_view fileName) {
    return temporaryNamePrefix(fileName) + kLockEnding;
}

namespace posix {

bool heldAfterAKilledHolder(int folderDescriptor, std::string_view fileName) {
    const OwnedDescriptor file(openat(folderDescriptor, lockFileName(fileName).c_str(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return errno != ENOENT; // unknown: a needless look costs less than a file left behind
    char marker = 0;
    const ssize_t length = pread(file.get(), &marker, 1, off_t(kIdentityLength));
    return length != 1 || marker != kAfterRelease;
}

} // namespace posix

struct FileLock::Hold {
    OwnedDescriptor folder;
    std::string name;
    OwnedDescriptor file;

    // Removed while still locked, so that nobody gets the lock of a file that is going.
    ~Hold() {
        if (file.valid())
            unlinkat(folder.get(), name.c_str(), 0);
    }
};

FileLock::FileLock(const std::string& path, milliseconds wait) : FileLock(saveTargetOf(path), wait) {}

FileLock::FileLock(const posix::FileTarget& target, milliseconds wait) {
    if (!target.folder.valid())
        return;
    auto hold = std::make_unique<Hold>();
    hold->name = lockFileName(target.name);
    // The hold's own handle of the target's folder, so that it outlives the target's when it must.
    hold->folder = OwnedDescriptor(openat(target.folder.get(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!hold->folder.valid())
        return;
    // Whoever may write the file may lock it.
    const mode_t mode = target.exists ? target.info.st_mode & 0666 : posix::newFileMode();
    const std::string identity = threadIdentity();
    const auto deadline = steady_clock::now() + wait;
    milliseconds pause = kFirstPause;
    for (;;) {
        OwnedDescriptor file(openat(hold->folder.get(), hold->name.c_str(),
                                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
        struct stat opened {};
        if (!file.valid() || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            return;
        if (lockAtOnce(file.get())) {
            struct stat named {};
            const bool stillNamed =
                fstatat(hold->folder.get(), hold->name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
            if (!stillNamed && errno != ENOENT)
                return;
            if (stillNamed && sameFile(named, opened)) {
                hold->file = std::move(file);
                // A holder that let go removed the file: one that still holds words was killed holding it.
                char previous = 0;
                const bool afterKilledHolder = pread(hold->file.get(), &previous, 1, 0) != 0;
                const std::string written =
                    identity + (afterKilledHolder ? kAfterKilledHolder : kAfterRelease);
                if (pwrite(hold->file.get(), written.data(), written.size(), 0) != ssize_t(written.size()))
                    return; // the hold goes, and the file with it
                hold_ = std::move(hold);
                result_ = FileLockResult::Held;
                return;
            }
            // The holder before removed the file while this one waited: the next try makes it anew.
            if (steady_clock::now() >= deadline) {
                result_ = FileLockResult::Busy;
                return;
            }
            continue;
        }
        if (withoutLocks(errno)) {
            // The save goes on unguarded, as every save did before it took a lock; the file guards nothing.
            unlinkat(hold->folder.get(), hold->name.c_str(), 0);
            result_ = FileLockResult::Held;
            return;
        }
        if (errno != EAGAIN && errno != EACCES)
            return;
        if (namesThisThread(file.get(), identity)) {
            result_ = FileLockResult::Held; // an outer hold of this thread lasts, and releases it
            return;
        }
        const auto now = steady_clock::now();
        if (now >= deadline) {
            result_ = FileLockResult::Busy;
            return;
        }
        std::this_thread::sleep_for(std::min<steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPause);
    }
}

FileLock::~FileLock() = default;

} // namespace qv::platform
