// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"

#include "settings/FileNames.h"
#include "settings/SettingsSchema.h"

namespace qv::settings {

// Loading accepts only the lower-case extensions; a missing file is no failure.
int32_t loadSettingsFile(AVCEncoderSettings* settings, const char* path) {
    if (!settings || !path || !isLoadableName(path))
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
    if (!settings || !path || !isSavableName(path))
        return QV_AVC_FAILED;
    try {
        const SchemaResult result = exchangeSettings(SchemaMode::Save, path, *settings);
        return result == SchemaResult::Done ? QV_AVC_OK : QV_AVC_FAILED;
    } catch (...) {
        return QV_AVC_FAILED; // the old file is unchanged: the temporary one went with its writer
    }
}

} // namespace qv::settings
