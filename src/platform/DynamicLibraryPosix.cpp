// SPDX-License-Identifier: MIT
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

namespace qv::platform {

LibraryModule openLibrary(const std::string& fileName, SymbolBinding binding) {
    // A name without a slash makes dlopen use its own search (LD_LIBRARY_PATH, RUNPATH, system folders),
    // which never includes the current folder.
    if (fileName.empty() || fileName.find('/') != std::string::npos) {
        return nullptr;
    }
    const int bindingMode = binding == SymbolBinding::OnFirstCall ? RTLD_LAZY : RTLD_NOW;
    return dlopen(fileName.c_str(), bindingMode | RTLD_LOCAL);
}

LibraryModule openLibraryInFolder(const std::string& folder, const std::string& fileName) {
    if (!folder.starts_with('/') || fileName.empty() || fileName.find('/') != std::string::npos) {
        return nullptr;
    }
    // A name with a slash is opened as it stands; what it needs is found through its own RUNPATH.
    const std::string path = folder + '/' + fileName;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* resolveSymbol(LibraryModule module, const char* symbol) {
    if (module == nullptr || symbol == nullptr) {
        return nullptr;
    }
    dlerror(); // drop a stale error so the one read after this lookup is this lookup's
    return dlsym(module, symbol);
}

void closeLibrary(LibraryModule module) {
    if (module != nullptr) {
        dlclose(module);
    }
}

LoaderError lastLoaderError() {
    const char* text = dlerror();
    if (text == nullptr) {
        return {};
    }
    // dlerror has no numeric codes; any failure counts as 1.
    return {1, text};
}

} // namespace qv::platform
