// SPDX-License-Identifier: MIT
// The GUI library's one exported function, which the module's dialog entry calls.

#include "companions/GuiLibrary.h"
#include "host/ShowDialog.h"

#include <type_traits>

extern "C" QV_AVC_EXPORT int32_t QV_AVC_CALL AVCConfigGuiShowDialog(AVCEncoderSettings* settings,
                                                                    uint32_t flags, void* host) {
    return qv::host::showDialog(settings, flags, host);
}

// The declared type and the definition must not drift apart.
static_assert(std::is_same_v<decltype(&AVCConfigGuiShowDialog), qv::companions::GuiShowDialogFn>);
