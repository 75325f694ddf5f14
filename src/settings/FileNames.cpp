// SPDX-License-Identifier: MIT
#include "settings/FileNames.h"

#include "settings/AsciiCase.h"

namespace qv::settings {

namespace {

// The text from the path's last "." to its end; a path without "." has none.
std::string_view extensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot);
}

} // namespace

bool isLoadableName(std::string_view path) {
    const std::string_view extension = extensionOf(path);
    return extension == ".cfg" || extension == ".ini";
}

bool isSavableName(std::string_view path) {
    const std::string_view extension = extensionOf(path);
    return equalIgnoringCase(extension, ".cfg") || equalIgnoringCase(extension, ".ini");
}

} // namespace qv::settings
