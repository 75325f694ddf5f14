#include "platform/FileIo.h"
#include "platform/ReadToEnd.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

constexpr int kMaxLinkHops = 40;
constexpr unsigned kNameAttempts = 100;
constexpr const char* kTemporaryEnding = ".tmp";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A link in a folder that is sticky and writable by all is followed only when the folder's owner or the
// caller owns it, so that no other user can aim a save at a file of the caller's.
bool mayFollowLink(const std::string& linkPath, const struct stat& link) {
    struct stat folder {};
    if (stat(folderOf(linkPath).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == folder.st_uid || link.st_uid == geteuid();
}

// Where a save of path ends up, and what is there now.
struct Target {
    std::string path;
    bool exists = false;
    struct stat info {};
};

// Walks the path a part at a time, as the system does, and follows each link on the way, in the folders
// of the path as at its end, only where mayFollowLink allows. False when a link may not be followed, the
// chain is too long, or the system cannot say what a name is (anything but "no such file" at the end then
// fails the save rather than guessing). The target's path then holds no links.
bool resolveTarget(const std::string& path, Target& target) {
    std::string walked = path.starts_with('/') ? "" : ".";
    std::string rest = path;
    int hops = 0;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        const std::string here = walked + "/" + part;
        const bool last = rest.find_first_not_of('/') == std::string::npos;
        if (lstat(here.c_str(), &target.info) != 0) {
            target.path = here;
            target.exists = false;
            return last && errno == ENOENT;
        }
        if (S_ISLNK(target.info.st_mode)) {
            if (++hops > kMaxLinkHops || !mayFollowLink(here, target.info))
                return false;
            std::string text(std::size_t(target.info.st_size > 0 ? target.info.st_size : 255) + 1, '\0');
            const ssize_t length = readlink(here.c_str(), text.data(), text.size());
            if (length <= 0 || std::size_t(length) >= text.size())
                return false;
            text.resize(std::size_t(length));
            if (text.front() == '/')
                walked.clear();
            rest = rest.empty() ? text : text + "/" + rest;
            continue;
        }
        if (last) {
            target.path = here;
            target.exists = true;
            return true;
        }
        if (!S_ISDIR(target.info.st_mode))
            return false;
        walked = here;
    }
    return false;
}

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
void removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return;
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

// The permission bits a newly created file gets. The process's mask is read without changing it, so that
// no other thread creates a file under a cleared mask meanwhile.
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
    contents =
        readToEnd(std::size_t(info.st_size > 0 ? info.st_size : 0), [&](char* buffer, std::size_t room) {
            for (;;) {
                const ssize_t got = ::read(descriptor, buffer, room);
                if (got >= 0 || errno != EINTR)
                    return got;
            }
        });
    close(descriptor);
    return contents;
}

struct AtomicFileWriter::Temporary {
    Target target;
    std::string folder;
    std::string prefix;
    std::string namedPath; // empty while the file has no name
    int descriptor = -1;
    bool failed = false;

    ~Temporary() { abandon(); }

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
            descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
                return descriptor >= 0;
        }
        // O_EXCL makes a name taken by anyone else fail, and the next attempt tries another.
        return takeFreeName([this](const std::string& path) {
            descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return descriptor >= 0;
        });
    }

    // Tries the temporary names in turn until `claim` gets one; a name that exists already (EEXIST)
    // moves on to the next, any other failure ends the search.
    template <typename Claim>
    bool takeFreeName(Claim claim) {
        for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::string path = folder + "/" + temporaryName(prefix, attempt);
            if (claim(path)) {
                namedPath = path;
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
            return fchmod(descriptor, newFileMode()) == 0;
        // An ordinary user may not give a file away; the file is then the caller's, with the old mode.
        if (fchown(descriptor, target.info.st_uid, target.info.st_gid) != 0 && errno != EPERM)
            return false;
        return fchmod(descriptor, target.info.st_mode & 07777) == 0;
    }

    bool giveName() {
        if (!namedPath.empty())
            return true;
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", descriptor);
        return takeFreeName([&self](const std::string& path) {
            return linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
    }

    bool commit() {
        if (descriptor < 0 || failed)
            return false;
        if (fsync(descriptor) != 0 || !takeOverFileAttributes() || !giveName())
            return false;
        const bool closed = close(descriptor) == 0;
        descriptor = -1;
        if (!closed || rename(namedPath.c_str(), target.path.c_str()) != 0)
            return false;
        namedPath.clear();
        // Makes the rename itself durable; some file systems cannot sync a folder, which changes nothing now.
        const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderDescriptor >= 0) {
            fsync(folderDescriptor);
            close(folderDescriptor);
        }
        removeStaleTemporaries(folder, prefix);
        return true;
    }

    void abandon() {
        if (descriptor >= 0) {
            close(descriptor);
            descriptor = -1;
        }
        if (!namedPath.empty()) {
            unlink(namedPath.c_str());
            namedPath.clear();
        }
    }
};

AtomicFileWriter::AtomicFileWriter(const std::string& path, TargetNameCheck acceptsTarget) {
    auto temporary = std::make_unique<Temporary>();
    if (!resolveTarget(path, temporary->target))
        return;
    // Only a regular file is replaced: renaming over a device or a folder would do harm or fail late.
    if (temporary->target.exists && !S_ISREG(temporary->target.info.st_mode))
        return;
    const std::string_view fileName = fileNameOf(temporary->target.path);
    if (fileName.empty() || (acceptsTarget && !acceptsTarget(fileName)))
        return;
    temporary->folder = folderOf(temporary->target.path);
    temporary->prefix = temporaryNamePrefix(fileName);
    if (temporary->open())
        temporary_ = std::move(temporary);
}

AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::isOpen() const {
    return temporary_ != nullptr;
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
