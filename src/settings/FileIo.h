#pragma once
// Whole-file reading and crash-safe replacement of a file, the config store's only contact with the disk.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qv::settings {

enum class FileReadResult { Read, Missing, Unreadable };

struct FileContents {
    FileReadResult result = FileReadResult::Missing;
    std::unique_ptr<char[]> bytes; // uninitialised storage, so a large file is not cleared first
    std::size_t size = 0;
};

// Reads the whole file, with one read where the file's size is known.
FileContents readWholeFile(const std::string& path);

// Writes a file's new contents into a temporary file beside it and renames that over the file only when
// everything reached the disk; until commit() the old file is untouched, and an abandoned writer removes
// its temporary file. A symbolic link is followed, so its target is replaced and the link kept; an
// existing file keeps its permission bits.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    bool write(std::string_view bytes);
    // Flushes, renames over the target and syncs the folder; false when the target was left as it was.
    bool commit();

private:
    void abandon();

    std::string targetPath_;
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool failed_ = false;
};

} // namespace qv::settings
