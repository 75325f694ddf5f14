/* SPDX-License-Identifier: MIT */
#pragma once
// POSIX only: where a save of a path ends up, found a part at a time relative to open folder handles, so
// that what was checked is what the save and its lock then work in.

#include <string>

#include <sys/stat.h>

namespace qv::platform::posix {

// A descriptor that is closed when its owner goes.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~OwnedDescriptor() { reset(); }
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(other.release()) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept;
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }
    int release();
    // Closes the descriptor; false when the system reported a failure.
    bool reset(int replacement = -1);

private:
    int descriptor_ = -1;
};

// The folder a save works in, held open, and the name of the file in it.
struct FileTarget {
    OwnedDescriptor folder; // a path handle: enough to look up, create, rename and remove names in it
    std::string name;
    bool exists = false;
    struct stat info {};
};

// Walks the path a part at a time, as the system does, each part looked up in the folder opened before
// it, and follows each link on the way only where the protected-link rule allows (in a folder that is
// sticky and writable by all, only a link owned by the folder's owner or by the caller). False when a link
// may not be followed, the chain is too long, a folder is swapped for something else during the walk, or
// the system cannot say what a name is (anything but "no such file" at the end then fails rather than
// guessing).
bool resolveFileTarget(const std::string& path, FileTarget& target);

// The permission bits a newly created file gets, read without changing the process's mask, so that no
// other thread creates a file under a cleared mask meanwhile.
mode_t newFileMode();

} // namespace qv::platform::posix
