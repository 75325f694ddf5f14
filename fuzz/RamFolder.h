/* SPDX-License-Identifier: MIT */
#pragma once
// One fresh folder per process on a RAM-backed file system (/dev/shm, else the temporary folder), removed
// at exit, for the harnesses that go through real files.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::fuzzing {

inline const std::filesystem::path& ramFolder() {
    static const struct Folder {
        std::filesystem::path path;
        Folder() {
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                                   ? "/dev/shm"
                                                   : std::filesystem::temp_directory_path();
            std::string pattern = (base / "qv-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                std::abort();
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

} // namespace qv::fuzzing
