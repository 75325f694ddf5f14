// SPDX-License-Identifier: MIT
#include "api/EntryPoints.h"

#include "api/DialogEntry.h"
#include "api/ModuleInfo.h"
#include "settings/SettingsFile.h"

namespace {

// Nothing may cross into a C host as an exception (running out of memory half-way, say): whatever escapes
// an implementation becomes the entry point's failure result.
template <typename Implementation>
int32_t guarded(int32_t failure, const Implementation& implementation) noexcept {
    try {
        return implementation();
    } catch (...) {
        return failure;
    }
}

} // namespace

extern "C" {

int32_t QV_AVC_CALL qvAvcModuleInfo(uint32_t item, void* buffer) {
    return guarded(QV_AVC_FAILED, [&] { return qv::api::moduleInfo(item, buffer); });
}

int32_t QV_AVC_CALL qvAvcLoadFile(AVCEncoderSettings* settings, const char* path) {
    return guarded(QV_AVC_FAILED, [&] { return qv::settings::loadSettingsFile(settings, path); });
}

int32_t QV_AVC_CALL qvAvcSaveFile(AVCEncoderSettings* settings, const char* path) {
    // A save that fails half-way leaves the old file unchanged: the temporary one goes with its writer.
    return guarded(QV_AVC_FAILED, [&] { return qv::settings::saveSettingsFile(settings, path); });
}

int32_t QV_AVC_CALL qvAvcShowDialog(AVCEncoderSettings* settings, uint32_t flags, void* host) {
    return guarded(QV_AVC_DLG_NOT_STARTED, [&] { return qv::api::showDialog(settings, flags, host); });
}

} // extern "C"
