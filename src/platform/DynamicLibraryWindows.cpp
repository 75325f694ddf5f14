#include "platform/DynamicLibrary.h"

#include <windows.h>

namespace qv::platform {

namespace {

std::wstring widen(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), length);
    return wide;
}

} // namespace

LibraryModule openLibrary(const std::string& fileName) {
    const std::wstring wideName = widen(fileName);
    if (wideName.empty() || wideName.find_first_of(L"/\\") != std::wstring::npos) {
        return nullptr;
    }
    // The default folders only (application folder, system folders): never the current folder.
    return LoadLibraryExW(wideName.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

LibraryModule openLibraryInFolder(const std::string& folder, const std::string& fileName) {
    const std::wstring wideFolder = widen(folder);
    const std::wstring wideName = widen(fileName);
    if (wideFolder.empty() || wideName.empty() || wideName.find_first_of(L"/\\") != std::wstring::npos) {
        return nullptr;
    }
    const std::wstring path = wideFolder + L"\\" + wideName;
    // Its own folder first for what it needs, then the default folders: never the current folder.
    return LoadLibraryExW(path.c_str(), nullptr,
                          LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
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
