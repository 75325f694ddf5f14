// SPDX-License-Identifier: MIT
// The lock is an open-file-description lock on a hidden lock file beside the target (its name made like
// the temporary files' names): the system drops it with the holder's last descriptor, so a killed holder
// blocks nobody, and no close of another descriptor of the config file (a load's, say) touches it. The
// holder writes its process and thread into the file, so that the same thread taking it again through
// another copy of this code (a host holding it around a module's save) is told it holds it already, once it
// finds a descriptor of its own process holding the lock. The holder removes the file before it lets go; a
// waiter that then gets the lock of a removed file tries again.

#include "platform/FileLockPosix.h"
#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "platform/FileTargetPosix.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dirent.h>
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

// The calling thread, the same text in every copy of this code in the process, of a fixed length.
constexpr std::size_t kIdentityLength = 10 + 1 + 10 + 1;

std::string threadIdentity() {
    char identity[kIdentityLength + 1];
    std::snprintf(identity, sizeof identity, "%010d %010d\n", int(getpid()), int(gettid()));
    return identity;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool lockAtOnce(int descriptor) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(descriptor, F_OFD_SETLK, &whole) == 0;
}

// Whether another descriptor of this process holds the lock that `lockFile` could not take: one of the same
// file that the lock does not conflict with, while it still conflicts with lockFile. Without /proc nothing
// can be told, and the identity written in the file has to do.
bool heldInThisProcess(int lockFile) {
    struct stat locked {};
    if (fstat(lockFile, &locked) != 0)
        return false;
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors)
        return true;
    bool held = false;
    while (const dirent* entry = readdir(descriptors)) {
        const int descriptor = std::atoi(entry->d_name);
        if (descriptor == lockFile || descriptor == dirfd(descriptors) || entry->d_name[0] == '.')
            continue;
        struct stat other {};
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        if (fstat(descriptor, &other) == 0 && sameFile(other, locked) &&
            fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_UNLCK) {
            held = !lockAtOnce(lockFile); // taken, the lock was nobody's: lockFile's close drops it again
            break;
        }
    }
    closedir(descriptors);
    return held;
}

// The identity names the process and thread; a process that got the number of a dead holder whose lock
// lives on (in a child that inherited its descriptor) holds no descriptor of the lock itself.
bool namesThisThread(int descriptor, const std::string& identity) {
    char written[64];
    const ssize_t length = pread(descriptor, written, sizeof written, 0);
    return length > ssize_t(identity.size()) &&
           identity.compare(0, identity.size(), written, identity.size()) == 0 &&
           heldInThisProcess(descriptor);
}

// What a file system without locks (or a kernel without this kind) answers.
bool withoutLocks(int error) {
    return error == ENOLCK || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Where a save of the path ends up; no folder where a save would refuse the path.
std::unique_ptr<posix::FileTarget> saveTargetOf(const std::string& path) {
    auto target = std::make_unique<posix::FileTarget>();
    if (!posix::resolveFileTarget(path, *target))
        return std::make_unique<posix::FileTarget>();
    return target;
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
    int folder = -1; // the target's, which outlives the hold
    std::string name;
    OwnedDescriptor file;
    bool afterKilledHolder = false;
    std::unique_ptr<posix::FileTarget> ownTarget; // a lock taken by path resolves its target itself

    // Removed while still locked, so that nobody gets the lock of a file that is going.
    ~Hold() {
        if (file.valid())
            unlinkat(folder, name.c_str(), 0);
    }
};

FileLock::FileLock(const std::string& path, milliseconds wait) : FileLock(saveTargetOf(path), wait) {}

FileLock::FileLock(std::unique_ptr<posix::FileTarget> target, milliseconds wait) : FileLock(*target, wait) {
    if (hold_)
        hold_->ownTarget = std::move(target);
}

std::optional<bool> FileLock::followsAKilledHolder() const {
    if (!hold_)
        return std::nullopt;
    return hold_->afterKilledHolder;
}

FileLock::FileLock(const posix::FileTarget& target, milliseconds wait) {
    if (!target.folder.valid())
        return;
    auto hold = std::make_unique<Hold>();
    hold->name = lockFileName(target.name);
    hold->folder = target.folder.get();
    // Whoever may write the file may lock it.
    const mode_t mode = target.exists ? target.info.st_mode & 0666 : posix::newFileMode();
    const std::string identity = threadIdentity();
    const auto deadline = steady_clock::now() + wait;
    milliseconds pause = kFirstPause;
    for (;;) {
        OwnedDescriptor file(openat(hold->folder, hold->name.c_str(),
                                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
        struct stat opened {};
        if (!file.valid() || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            return;
        if (lockAtOnce(file.get())) {
            struct stat named {};
            const bool stillNamed =
                fstatat(hold->folder, hold->name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
            if (!stillNamed && errno != ENOENT)
                return;
            if (stillNamed && sameFile(named, opened)) {
                hold->file = std::move(file);
                // A holder that let go removed the file: one that still holds words was killed holding it.
                char previous = 0;
                hold->afterKilledHolder = pread(hold->file.get(), &previous, 1, 0) != 0;
                const std::string written =
                    identity + (hold->afterKilledHolder ? kAfterKilledHolder : kAfterRelease);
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
            unlinkat(hold->folder, hold->name.c_str(), 0);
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
