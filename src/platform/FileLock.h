/* SPDX-License-Identifier: MIT */
#pragma once
// The lock a save holds on a file's name for its whole read, merge and write, so that two programs saving
// one file never undo each other's changes.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

#ifndef _WIN32
namespace posix {
struct FileTarget;
}
#endif

// How long a save waits for another program to finish with the file before it gives up.
inline constexpr std::chrono::milliseconds kSaveLockWait{3000};

enum class FileLockResult {
    Held,   // this thread holds the lock (or held it already: the lock is re-entrant)
    Busy,   // another program, or another thread of this one, held it for the whole wait
    Failed, // the lock could not be taken at all (a path a save would refuse, a system error)
};

// Locks the name of the file a save of `path` writes (after the links a save follows). The lock belongs
// to the calling thread: taken again by the same thread while held, by any copy of this code in the
// process, it is granted at once and the inner hold releases nothing; every other thread and process
// waits. The system drops the lock when its holder dies, however it dies: nothing it leaves behind blocks
// the next save.
class FileLock {
public:
    explicit FileLock(const std::string& path, std::chrono::milliseconds wait = kSaveLockWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    FileLockResult result() const { return result_; }
    bool held() const { return result_ == FileLockResult::Held; }

#ifndef _WIN32
    // Locks the file a save has resolved already (see FileTargetPosix.h), in the folder it holds open, so
    // that the file locked is the one the save reads and replaces. The target must outlive the lock.
    FileLock(const posix::FileTarget& target, std::chrono::milliseconds wait);

    // Whether this hold took the lock over from a holder that was killed holding it (and so may have left a
    // named temporary file); nothing where it holds no lock of its own (an inner hold, a file system without
    // locks, a lock not taken).
    std::optional<bool> followsAKilledHolder() const;
#endif

private:
#ifndef _WIN32
    FileLock(std::unique_ptr<posix::FileTarget> target, std::chrono::milliseconds wait);
#endif

    struct Hold; // the system's handles, one form per platform; none for an inner hold
    std::unique_ptr<Hold> hold_;
    FileLockResult result_ = FileLockResult::Failed;
};

#ifndef _WIN32
// The hidden file beside a file of this name whose lock the file's lock is. Its mere existence blocks
// nobody; a holder removes it as it lets go, so only a holder that died leaves it, until the next save.
std::string lockFileName(std::string_view fileName);
#endif

} // namespace qv::platform
