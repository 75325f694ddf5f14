// SPDX-License-Identifier: MIT
#include "api/DialogEntry.h"

#include "companions/GuiLibrary.h"

namespace qv::api {

int32_t showDialog(AVCEncoderSettings* settings, uint32_t flags, void* host) {
    if (settings == nullptr)
        return QV_AVC_DLG_NOT_STARTED;
    const companions::GuiShowDialogFn entry = companions::guiShowDialogFunction();
    return entry != nullptr ? entry(settings, flags, host) : QV_AVC_DLG_NOT_STARTED;
}

} // namespace qv::api
