// SPDX-License-Identifier: MIT
// The GUI library's exported functions: the dialog entry the module's dialog entry calls, and the
// preparation of the next dialog for a program that reskins or renders it.

#include "companions/GuiLibrary.h"
#include "host/NextDialog.h"
#include "host/ShowDialog.h"

#include <type_traits>

extern "C" QV_AVC_EXPORT int32_t QV_AVC_CALL AVCConfigGuiShowDialog(AVCEncoderSettings* settings,
                                                                    uint32_t flags, void* host) {
    return qv::host::showDialog(settings, flags, host);
}

extern "C" QV_AVC_EXPORT int32_t QV_AVC_CALL
AVCConfigGuiPrepareDialog(qv::companions::GuiDialogRequest* request) {
    try {
        return qv::host::prepareNextDialog(request);
    } catch (...) {
        // Nothing may cross into the program; the request is not prepared.
        return qv::companions::kGuiPrepareFailed;
    }
}

// The declared types and the definitions must not drift apart.
static_assert(std::is_same_v<decltype(&AVCConfigGuiShowDialog), qv::companions::GuiShowDialogFn>);
static_assert(std::is_same_v<decltype(&AVCConfigGuiPrepareDialog), qv::companions::GuiPrepareDialogFn>);
