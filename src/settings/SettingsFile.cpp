#include "settings/SettingsFile.h"

namespace qv::settings {

// Placeholder until the config store lands.
int32_t loadSettingsFile(AVCEncoderSettings*, const char*) {
    return QV_AVC_FAILED;
}
int32_t saveSettingsFile(AVCEncoderSettings*, const char*) {
    return QV_AVC_FAILED;
}

} // namespace qv::settings
