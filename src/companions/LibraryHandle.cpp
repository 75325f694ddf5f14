// SPDX-License-Identifier: MIT
#include "companions/LibraryHandle.h"

#include <utility>

namespace qv::companions {

LibraryHandle::~LibraryHandle() {
    close();
}

void LibraryHandle::reset() {
    close();
    path_.clear();
    lastError_ = 0;
    lastErrorText_.clear();
}

bool LibraryHandle::open(std::string_view baseName, std::optional<std::string_view> extension) {
    reset();
    std::string fileName(baseName);
    fileName += '.';
    fileName += extension.value_or(platform::kLibraryExtension);
    if (baseName.empty() || fileName.size() >= kPathCapacity) {
        return false;
    }
    module_ = platform::openLibrary(fileName, binding_);
    if (module_ == nullptr) {
        platform::lastLoaderError(); // the open's error is not kept; drop it so lookups start clean
        return false;
    }
    owned_ = true;
    path_ = std::move(fileName);
    return true;
}

void* LibraryHandle::resolve(const char* symbol) {
    void* address = platform::resolveSymbol(module_, symbol);
    if (address == nullptr) {
        platform::LoaderError error = platform::lastLoaderError();
        // A lookup without a module, or one the system did not explain, still counts as failed.
        lastError_ = error.code != 0 ? error.code : 1;
        lastErrorText_ = std::move(error.text);
    }
    return address;
}

void LibraryHandle::close() {
    if (owned_) {
        platform::closeLibrary(module_);
    }
    module_ = nullptr;
    owned_ = false;
}

} // namespace qv::companions
