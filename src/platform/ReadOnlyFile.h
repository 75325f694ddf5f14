/* SPDX-License-Identifier: MIT */
#pragma once
// A local regular file opened for reading only. Folders, FIFOs, devices and sockets are refused before
// they are opened, so that reading a file a user named can neither block nor touch hardware.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace qv::platform {

class ReadOnlyFile {
public:
    // Opens the file at `path` (UTF-8); null with a readable reason when it is not a regular file that
    // can be read.
    static std::unique_ptr<ReadOnlyFile> open(const std::string& path, std::string& reason);

    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    int64_t size() const { return size_; }
    // Reads up to `count` bytes at `offset`: the number read (0 at the end), or -1 on a read error.
    int64_t readAt(int64_t offset, void* buffer, std::size_t count) const;

private:
    ReadOnlyFile(int descriptor, int64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_;
    int64_t size_;
};

} // namespace qv::platform
