/* SPDX-License-Identifier: MIT */
#pragma once
// A fresh folder per test, removed afterwards, so no test touches a real config file.

#include "platform/FileIo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace qv::testing {

class TempFolder {
public:
    TempFolder() {
        // A name nobody else holds: creating the folder fails when it exists, and the next name is tried.
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            char name[32];
            std::snprintf(name, sizeof name, "qv-test-%08x", unsigned(random()));
            std::error_code error;
            if (std::filesystem::create_directory(base / name, error))
                path_ = base / name;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of `name` in the folder, as the UTF-8 the module's entry points take; the name's bytes are
    // kept as they are.
    std::string file(const std::string& name) const {
        const std::u8string folder = path_.u8string();
        return std::string(folder.begin(), folder.end()) + "/" + name;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A path named in UTF-8 (the build's folders, the module's answers); a plain string would be read in the
// ANSI code page on Windows.
inline std::filesystem::path pathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The names of the entries of a folder, to check what a save leaves behind.
inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A text the system wrote (a saved file, a program's output) with the system's text line breaks as LF,
// to compare with texts written here.
inline std::string withLfLineBreaks(const std::string& text) {
    const std::string_view lineBreak = platform::kTextLineBreak;
    if (lineBreak == "\n")
        return text;
    std::string unified;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, lineBreak.size(), lineBreak) == 0) {
            unified += '\n';
            at += lineBreak.size();
        } else {
            unified += text[at++];
        }
    }
    return unified;
}

inline std::string readSavedText(const std::string& path) {
    return withLfLineBreaks(readFile(path));
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(pathFromUtf8(path), std::ios::binary) << text;
}

} // namespace qv::testing
