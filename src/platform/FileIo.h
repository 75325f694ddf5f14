/* SPDX-License-Identifier: MIT */
#pragma once
// Whole-file reading and crash-safe replacement of a file: the config store's only contact with the disk.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

// The line break of the system's text files, which the config writer ends every line with.
#ifdef _WIN32
inline constexpr std::string_view kTextLineBreak = "\r\n";
#else
inline constexpr std::string_view kTextLineBreak = "\n";
#endif

enum class FileReadResult { Read, Missing, Unreadable };

struct FileContents {
    FileReadResult result = FileReadResult::Missing;
    std::unique_ptr<char[]> bytes; // uninitialised storage, so a large file is not cleared first
    std::size_t size = 0;
};

// Reads a regular file whole, until the system reports its end. Anything else in the file's place, or a
// failure part way, gives Unreadable and no bytes: a caller never sees part of a file.
FileContents readWholeFile(const std::string& path);

// The start of the name of every temporary file that a save of a file of this name makes beside it; its
// length does not depend on the name's.
std::string temporaryNamePrefix(std::string_view fileName);

// Whether a file name (the last part of a path, after links are followed) may be the file a save writes.
using TargetNameCheck = bool (*)(std::string_view fileName);

// Writes a file's new contents into a temporary file beside it that only the owner can open, and puts it
// in the file's place only when everything reached the disk: until commit() the old file is untouched,
// and an abandoned or killed writer leaves no temporary file behind (where the file system allows an
// unnamed one; otherwise the next save of the same file removes it).
//
// A symbolic link is followed only where the system's protected-link rule would follow it, whatever the
// machine's setting: in a folder that is sticky and writable by all, only a link owned by the folder's
// owner or by the caller. The file finally written must pass acceptsTarget (when given). An existing file
// keeps its permission bits and, where the process may set it, its owner.
//
// The path is resolved once: with a lock wait given, the writer holds the file's lock (see FileLock.h)
// until it goes, and readTarget reads the file it replaces, so that a save's read, lock and replacement
// are of one file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path, TargetNameCheck acceptsTarget = nullptr,
                              std::optional<std::chrono::milliseconds> lockWait = std::nullopt);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False when the target was refused, its lock not held, or the temporary file not made.
    bool isOpen() const;
    // The bytes the file to be replaced holds now, as readWholeFile gives them, read by the name the path
    // resolved to: on Linux in the folder the writer holds open, and a link put in the file's place since
    // is not followed (Unreadable).
    FileContents readTarget() const;
    bool write(std::string_view bytes);
    // Moves where the next write goes, for formats whose writers fill in their headers at the end.
    bool seek(std::uint64_t offset);
    // Flushes, moves the new file into place and syncs the folder; false when the target was left as it
    // was.
    bool commit();

private:
    struct Temporary; // the system's handles, one form per platform
    std::unique_ptr<Temporary> temporary_;
};

} // namespace qv::platform
