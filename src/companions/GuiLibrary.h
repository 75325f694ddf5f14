/* SPDX-License-Identifier: MIT */
#pragma once
// The module's internal GUI library: everything that needs the toolkit (the dialog, its pages, its
// hosting, resources and translations) lives there, so a host that only loads and saves files never
// maps the toolkit. The library exports one function, the dialog entry below; nothing else crosses.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::companions {

// The library's file name without extension, in the module's own folder.
inline constexpr char kGuiLibraryBaseName[] = "qv_config_avc_gui";

// Its one export: the dialog entry point, with the results of function id 0x2008.
inline constexpr char kGuiShowDialogSymbol[] = "AVCConfigGuiShowDialog";
using GuiShowDialogFn = int32_t(QV_AVC_CALL*)(AVCEncoderSettings* settings, uint32_t flags, void* host);

// Loads the library from the module's folder on the first call and keeps it for the process's life (the
// toolkit cannot be unloaded safely). Null, on this and every later call, when the library is missing or
// does not export its entry.
GuiShowDialogFn guiShowDialogFunction();

} // namespace qv::companions
