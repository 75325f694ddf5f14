#include "settings/FileNames.h"

namespace qv::settings {

namespace {

// The text from the path's last "." to its end; a path without "." has none.
std::string_view extensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : path.substr(dot);
}

bool equalsAsciiIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lowerCase[i])
            return false;
    }
    return true;
}

} // namespace

bool isLoadableName(std::string_view path) {
    const std::string_view extension = extensionOf(path);
    return extension == ".cfg" || extension == ".ini";
}

bool isSavableName(std::string_view path) {
    const std::string_view extension = extensionOf(path);
    return equalsAsciiIgnoringCase(extension, ".cfg") || equalsAsciiIgnoringCase(extension, ".ini");
}

} // namespace qv::settings
