// SPDX-License-Identifier: MIT
#include "platform/BinaryFolders.h"
#include "platform/DynamicLibrary.h"
#include "platform/WindowsText.h"

#include <windows.h>

namespace qv::platform {

namespace {

using windows::systemPath;
using windows::utf16FromUtf8;

// What a library loads with it comes from its own folder and the system's, never from the current
// folder or PATH.
constexpr DWORD kBesideItselfAndSystem = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

// The file name in UTF-16 when it is a bare one, with no folder or drive in it; none otherwise, with the
// system's error set.
std::optional<std::wstring> bareFileName(const std::string& fileName) {
    std::optional<std::wstring> name = utf16FromUtf8(fileName);
    if (!name || name->empty() || name->find_first_of(L"/\\:") != std::wstring::npos) {
        SetLastError(ERROR_INVALID_NAME);
        return std::nullopt;
    }
    return name;
}

} // namespace

LibraryModule openLibrary(const std::string& fileName, SymbolBinding) {
    const std::optional<std::wstring> name = bareFileName(fileName);
    if (!name)
        return nullptr;
    // The folder of the binary holding this code (the module, or a program linking it) first, as the
    // dynamic loader elsewhere looks beside the module; then the system folders only.
    const std::string folder = moduleFolder();
    if (!folder.empty()) {
        const std::optional<std::wstring> beside = systemPath(folder + "\\" + fileName);
        if (beside && GetFileAttributesW(beside->c_str()) != INVALID_FILE_ATTRIBUTES)
            return LoadLibraryExW(beside->c_str(), nullptr, kBesideItselfAndSystem);
    }
    return LoadLibraryExW(name->c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

LibraryModule openLibraryInFolder(const std::string& folder, const std::string& fileName) {
    if (!bareFileName(fileName))
        return nullptr;
    const std::optional<std::wstring> path =
        folder.empty() ? std::nullopt : systemPath(folder + "\\" + fileName);
    if (!path) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    return LoadLibraryExW(path->c_str(), nullptr, kBesideItselfAndSystem);
}

void* resolveSymbol(LibraryModule module, const char* symbol) {
    if (module == nullptr || symbol == nullptr) {
        return nullptr;
    }
    SetLastError(0);
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), symbol));
}

void closeLibrary(LibraryModule module) {
    if (module != nullptr) {
        FreeLibrary(static_cast<HMODULE>(module));
    }
}

LoaderError lastLoaderError() {
    const DWORD code = GetLastError();
    SetLastError(0);
    if (code == 0) {
        return {};
    }
    return {static_cast<std::uint32_t>(code), "system error " + std::to_string(code)};
}

} // namespace qv::platform
