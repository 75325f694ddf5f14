/* SPDX-License-Identifier: MIT */
#pragma once
// One loaded companion library: who loaded it, under which name, and the last failed lookup.

#include "platform/DynamicLibrary.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::companions {

class LibraryHandle {
public:
    // Room for the file name including its terminator; a longer name is refused rather than cut.
    static constexpr std::size_t kPathCapacity = 2048;

    LibraryHandle() = default;
    // A handle whose opens bind the library's calls into its dependencies as `binding` says.
    explicit LibraryHandle(platform::SymbolBinding binding) : binding_(binding) {}
    ~LibraryHandle();
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;

    // Back to the state of a new handle; a library this handle loaded is freed first, never leaked.
    void reset();

    // Loads "<baseName>.<extension>" (the platform's own extension when none is given) through the
    // system's search. True on success; on failure the handle stays reset.
    bool open(std::string_view baseName, std::optional<std::string_view> extension = std::nullopt);

    // The symbol's address or null; a failed lookup records the system's error in lastError.
    void* resolve(const char* symbol);

    // Frees the library when this handle loaded it; the path stays for diagnostics.
    void close();

    platform::LibraryModule module() const { return module_; }
    bool owned() const { return owned_; }
    const std::string& path() const { return path_; }
    std::uint32_t lastError() const { return lastError_; }
    const std::string& lastErrorText() const { return lastErrorText_; }

private:
    platform::SymbolBinding binding_ = platform::SymbolBinding::AtLoad;
    platform::LibraryModule module_ = nullptr;
    bool owned_ = false;
    std::string path_;
    std::uint32_t lastError_ = 0;
    std::string lastErrorText_;
};

} // namespace qv::companions
