// SPDX-License-Identifier: MIT
// The module's one exported function: hands out the entry points by function id.

#include "api/EntryPoints.h"

namespace {

// The entry point as the host receives it; naming its type checks that the function has exactly it.
template <typename EntryPoint>
void* handOut(EntryPoint entryPoint) {
    return reinterpret_cast<void*>(entryPoint);
}

} // namespace

extern "C" QV_AVC_EXPORT void* QV_AVC_CALL AVCConfigGetAPIExt(uint32_t id) {
    switch (id) {
    case QV_AVC_FN_MODULE_INFO:
        return handOut<AVCConfigModuleInfoFn>(&qvAvcModuleInfo);
    case QV_AVC_FN_LOAD_FILE:
        return handOut<AVCConfigLoadFileFn>(&qvAvcLoadFile);
    case QV_AVC_FN_SAVE_FILE:
        return handOut<AVCConfigSaveFileFn>(&qvAvcSaveFile);
    case QV_AVC_FN_SHOW_DIALOG:
        return handOut<AVCConfigShowDialogFn>(&qvAvcShowDialog);
    default:
        return nullptr;
    }
}
