// SPDX-License-Identifier: MIT
#include "platform/FileTargetPosix.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qv::platform::posix {

namespace {

constexpr int kMaxLinkHops = 40;

// A link in a folder that is sticky and writable by all is followed only when the folder's owner or the
// caller owns it, so that no other user can aim a save at a file of the caller's.
bool mayFollowLink(int folderDescriptor, const struct stat& link) {
    struct stat folder {};
    if (fstat(folderDescriptor, &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == folder.st_uid || link.st_uid == geteuid();
}

OwnedDescriptor openFolder(int parent, const char* name) {
    return OwnedDescriptor(openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool readLink(int folderDescriptor, const std::string& name, const struct stat& link, std::string& text) {
    text.assign(std::size_t(link.st_size > 0 ? link.st_size : 255) + 1, '\0');
    const ssize_t length = readlinkat(folderDescriptor, name.c_str(), text.data(), text.size());
    if (length <= 0 || std::size_t(length) >= text.size())
        return false;
    text.resize(std::size_t(length));
    return true;
}

// The folder part of a path with no link anywhere in it, opened by the system in one call, and the name in
// it. With no link to follow, that walk is the one below, without a system call per part. False where the
// path has a link (or the system cannot walk it so), a name that is no plain file name, or ends in "/".
bool resolveWithoutLinks(const std::string& path, FileTarget& target) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    const std::string folderPath = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : path.substr(0, slash);
    struct open_how how {};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    OwnedDescriptor folder(int(syscall(SYS_openat2, AT_FDCWD, folderPath.c_str(), &how, sizeof how)));
    if (!folder.valid())
        return false;
    if (fstatat(folder.get(), name.c_str(), &target.info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return false;
        target.exists = false;
    } else if (S_ISLNK(target.info.st_mode)) {
        return false;
    } else {
        target.exists = true;
    }
    target.folder = std::move(folder);
    target.name = name;
    return true;
}

} // namespace

OwnedDescriptor& OwnedDescriptor::operator=(OwnedDescriptor&& other) noexcept {
    if (this != &other)
        reset(other.release());
    return *this;
}

int OwnedDescriptor::release() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
}

bool OwnedDescriptor::reset(int replacement) {
    const bool closed = descriptor_ < 0 || close(descriptor_) == 0;
    descriptor_ = replacement;
    return closed;
}

bool resolveFileTarget(const std::string& path, FileTarget& target) {
    if (resolveWithoutLinks(path, target))
        return true;
    OwnedDescriptor folder = openFolder(AT_FDCWD, path.starts_with('/') ? "/" : ".");
    std::string rest = path;
    int hops = 0;
    while (folder.valid() && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        const bool last = rest.find_first_not_of('/') == std::string::npos;
        if (fstatat(folder.get(), part.c_str(), &target.info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (!last || errno != ENOENT)
                return false;
            target.folder = std::move(folder);
            target.name = part;
            target.exists = false;
            return true;
        }
        if (S_ISLNK(target.info.st_mode)) {
            std::string text;
            if (++hops > kMaxLinkHops || !mayFollowLink(folder.get(), target.info) ||
                !readLink(folder.get(), part, target.info, text))
                return false;
            if (text.front() == '/')
                folder = openFolder(AT_FDCWD, "/");
            rest = rest.empty() ? text : text + "/" + rest;
            continue;
        }
        if (last) {
            target.folder = std::move(folder);
            target.name = part;
            target.exists = true;
            return true;
        }
        if (!S_ISDIR(target.info.st_mode))
            return false;
        // Opened without following a link: a folder swapped for one since the look-up fails the walk.
        folder = openFolder(folder.get(), part.c_str());
    }
    return false;
}

mode_t newFileMode() {
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        unsigned value = 0;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = mode_t(value);
                break;
            }
        std::fclose(status);
    }
    return 0666 & ~mask;
}

} // namespace qv::platform::posix
