/* SPDX-License-Identifier: MIT */
#pragma once
// A built shared library loaded from its path for a test, unloaded at the end of the scope.

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace qv::testing {

// The file name of a library the build makes, with the system's extension.
inline std::string libraryFile(const std::string& baseName) {
#ifdef _WIN32
    return baseName + ".dll";
#else
    return baseName + ".so";
#endif
}

class SharedLibrary {
public:
    // `path` is UTF-8, as the build's folders are named.
    explicit SharedLibrary(const std::string& path) {
#ifdef _WIN32
        // The narrow form would read the path in the ANSI code page.
        std::wstring widePath(path.size() + 1, L'\0');
        const int length = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, widePath.data(),
                                               static_cast<int>(widePath.size()));
        handle_ = length > 0 ? LoadLibraryW(widePath.c_str()) : nullptr;
        if (!handle_)
            error_ = "system error " + std::to_string(GetLastError());
#else
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            error_ = dlerror();
#endif
    }
    ~SharedLibrary() {
#ifdef _WIN32
        if (handle_)
            FreeLibrary(handle_);
#else
        if (handle_)
            dlclose(handle_);
#endif
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const {
        return handle_ != nullptr;
    }
    // Why the library did not load.
    const std::string& error() const {
        return error_;
    }

    template <typename Function>
    Function symbol(const char* name) const {
#ifdef _WIN32
        return handle_ ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle_, name)))
                       : nullptr;
#else
        return handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
#endif
    }

private:
#ifdef _WIN32
    HMODULE handle_ = nullptr;
#else
    void* handle_ = nullptr;
#endif
    std::string error_;
};

} // namespace qv::testing
