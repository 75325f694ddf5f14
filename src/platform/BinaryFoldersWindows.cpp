// SPDX-License-Identifier: MIT
#include "platform/BinaryFolders.h"
#include "platform/WindowsText.h"

#include <windows.h>

#include <vector>

namespace qv::platform {

namespace {

// Any address inside this file's binary names the binary.
constexpr char kAnchor = 0;

// The folder of a loaded binary's file; the buffer grows until the whole path fits.
std::string folderOfModule(HMODULE module) {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            std::size_t end = length;
            while (end > 0 && path[end - 1] != L'\\' && path[end - 1] != L'/')
                --end;
            return end == 0 ? std::string()
                            : windows::utf8FromUtf16({path.data(), end - 1}).value_or(std::string());
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

std::string moduleFolder() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&kAnchor), &module))
        return {};
    return folderOfModule(module);
}

} // namespace qv::platform
