// SPDX-License-Identifier: MIT
#include "platform/BinaryFolders.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace qv::platform {

namespace {

// Any address inside this file's binary names the binary.
constexpr char kAnchor = 0;

std::string folderOfThisBinary() {
    Dl_info info{};
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0')
        return {};
    std::filesystem::path file = info.dli_fname;
    if (file.is_relative()) {
        // The name the binary was opened by, relative to the current folder.
        std::error_code error;
        const std::filesystem::path current = std::filesystem::current_path(error);
        if (error)
            return {};
        file = current / file;
    }
    return file.lexically_normal().parent_path().string();
}

// Taken while the binary loads: a relative name it was opened by names a file from the folder that is
// current then, and the host may change its current folder later.
const std::string kFolderAtLoad = folderOfThisBinary();

} // namespace

std::string moduleFolder() {
    return kFolderAtLoad;
}

} // namespace qv::platform
