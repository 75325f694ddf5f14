/* SPDX-License-Identifier: MIT */
#pragma once
// Loading a shared library by its bare file name, so the system's own search decides where it comes from.

#include <cstdint>
#include <string>

namespace qv::platform {

// The file name extension of the platform's shared libraries.
#ifdef _WIN32
inline constexpr const char* kLibraryExtension = "dll";
#else
inline constexpr const char* kLibraryExtension = "so";
#endif

// The operating system's handle of a loaded library; null when none is loaded.
using LibraryModule = void*;

// What the system said about the last failed open or lookup on this thread.
struct LoaderError {
    std::uint32_t code = 0; // 0 when there was no failure
    std::string text;       // for diagnostics only
};

// When the functions a library calls in the libraries it needs are bound. Binding them all at load makes a
// missing one fail the open; a library that needs a whole media framework spends most of its load on that.
// Windows always binds at load.
enum class SymbolBinding {
    AtLoad,
    OnFirstCall, // what a program linked with the same libraries does (the libraries' own flags hold)
};

// Loads `fileName` (UTF-8, no folder) through the system's search, never from the current folder: on
// Windows from the folder of the binary holding this code, then the system folders.
LibraryModule openLibrary(const std::string& fileName, SymbolBinding binding = SymbolBinding::AtLoad);

// Loads `fileName` (UTF-8, no folder) from `folder` (UTF-8, absolute) and nothing else; the libraries it
// needs in turn are searched for beside it first.
LibraryModule openLibraryInFolder(const std::string& folder, const std::string& fileName);

// The address of the exported `symbol`, or null; read `lastLoaderError` right after a null result.
void* resolveSymbol(LibraryModule module, const char* symbol);

void closeLibrary(LibraryModule module);

// Reading the error consumes it: a second call without a new failure gives code 0.
LoaderError lastLoaderError();

} // namespace qv::platform
