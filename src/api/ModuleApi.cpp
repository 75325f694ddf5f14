// The module's one exported function: hands out the entry points by function id.

#include "api/DialogEntry.h"
#include "api/ModuleInfo.h"
#include "settings/SettingsFile.h"

extern "C" QV_AVC_EXPORT void* QV_AVC_CALL AVCConfigGetAPIExt(uint32_t id) {
    switch (id) {
    case QV_AVC_FN_MODULE_INFO:
        return reinterpret_cast<void*>(&qv::api::moduleInfo);
    case QV_AVC_FN_LOAD_FILE:
        return reinterpret_cast<void*>(&qv::settings::loadSettingsFile);
    case QV_AVC_FN_SAVE_FILE:
        return reinterpret_cast<void*>(&qv::settings::saveSettingsFile);
    case QV_AVC_FN_SHOW_DIALOG:
        return reinterpret_cast<void*>(&qv::api::showDialog);
    default:
        return nullptr;
    }
}
