/* SPDX-License-Identifier: MIT */
#pragma once
// What the commands check of a file before they hand it to the module, whose load takes a missing or
// unreadable file for an empty one: a command says plainly what is wrong instead and changes nothing.

#include <optional>
#include <string>

namespace avcconfig {

// Nothing when `path` is a regular file this process can read; else what is wrong ("no such file",
// "not a regular file", "permission denied", ...).
std::optional<std::string> problemReadingFile(const std::string& path);

// Nothing when a new config file may be written at `path`: a name the module loads back, a folder that
// exists, and no file there yet unless `replace` is set (never anything but a regular file).
std::optional<std::string> problemMakingFile(const std::string& path, bool replace);

// Prints why a save of `path` through the module failed: "not a text file" for a file that holds bytes no
// text holds (which a save never replaces), else "could not be saved".
void reportFailedSave(const std::string& path);

// Nothing when a file (of any kind of content) may be written at `path`: a folder that exists, and no
// folder or other non-regular file in its place.
std::optional<std::string> problemWritingFile(const std::string& path);

// True when both paths name one existing file.
bool sameFile(const std::string& a, const std::string& b);

// "avcconfig: PATH: PROBLEM" and a line break.
std::string problemLine(const std::string& path, const std::string& problem);

// Prints "avcconfig: PATH: PROBLEM" to stderr when there is a problem; true when there is none.
bool passes(const std::string& path, const std::optional<std::string>& problem);

} // namespace avcconfig
