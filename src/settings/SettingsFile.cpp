#include "settings/SettingsFile.h"

#include "settings/SettingsSchema.h"

#include <cstring>
#include <string_view>

namespace qv::settings {

namespace {

// The text from the path's last "." to its end; a path without "." has none.
std::string_view extensionOf(const char* path) {
    const char* dot = std::strrchr(path, '.');
    return dot ? std::string_view(dot) : std::string_view();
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

// Loading accepts only the lower-case extensions; a missing file is no failure.
int32_t loadSettingsFile(AVCEncoderSettings* settings, const char* path) {
    if (!settings || !path)
        return QV_AVC_FAILED;
    const std::string_view extension = extensionOf(path);
    if (extension != ".cfg" && extension != ".ini")
        return QV_AVC_FAILED;
    // Nothing may escape to a C caller; running out of memory mid-way is a failed load.
    try {
        exchangeSettings(SchemaMode::Load, path, *settings);
    } catch (...) {
        return QV_AVC_FAILED;
    }
    snapFrameRate(*settings);
    return QV_AVC_OK;
}

// Saving accepts the extensions in any case and reports a file it could not write.
int32_t saveSettingsFile(AVCEncoderSettings* settings, const char* path) {
    if (!settings || !path)
        return QV_AVC_FAILED;
    const std::string_view extension = extensionOf(path);
    if (!equalsAsciiIgnoringCase(extension, ".cfg") && !equalsAsciiIgnoringCase(extension, ".ini"))
        return QV_AVC_FAILED;
    try {
        const SchemaResult result = exchangeSettings(SchemaMode::Save, path, *settings);
        return result == SchemaResult::Done ? QV_AVC_OK : QV_AVC_FAILED;
    } catch (...) {
        return QV_AVC_FAILED; // the old file is unchanged: the temporary one went with its writer
    }
}

} // namespace qv::settings
