/* SPDX-License-Identifier: MIT */
#pragma once
// The module's internal GUI library: everything that needs the toolkit (the dialog, its pages, its
// hosting, resources and translations) lives there, so a host that only loads and saves files never
// maps the toolkit. The library exports two functions, the dialog entry and the preparation of the next
// dialog below; nothing else crosses.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::companions {

// The library's file name without extension, in the module's own folder.
inline constexpr char kGuiLibraryBaseName[] = "qv_config_avc_gui";

// Its one export: the dialog entry point, with the results of function id 0x2008.
inline constexpr char kGuiShowDialogSymbol[] = "AVCConfigGuiShowDialog";
using GuiShowDialogFn = int32_t(QV_AVC_CALL*)(AVCEncoderSettings* settings, uint32_t flags, void* host);

// Its second export, for a program that runs the dialog through the module in the module's own
// application and wants it in another skin, or rendered to a picture instead of answered by a user
// (avcconfig edit). The program loads the library itself and calls this before the dialog entry.
inline constexpr char kGuiPrepareDialogSymbol[] = "AVCConfigGuiPrepareDialog";

// What becomes of a prepared dialog, in GuiDialogRequest::outcome.
enum GuiDialogOutcome : int32_t {
    kGuiDialogNotShown = 0, // no dialog showed (yet)
    kGuiDialogServed = 1,   // the dialog showed in its skin, and its picture was written when one was asked
    kGuiPictureNotWritten = 2, // the dialog showed, but its picture could not be written
};

// The request; it must stay alive, unmoved, until the dialog entry has returned.
struct GuiDialogRequest {
    const char* skin;    // the skin the dialog shows: "default" or "metal"
    const char* picture; // UTF-8 name of a PNG or JPEG file (by its suffix, in any case) to render the shown
                         // dialog to before rejecting it, or null when a user answers the dialog
    int32_t outcome;     // a GuiDialogOutcome, written by the library
};

// Results of the preparation: only a prepared request is served, by the next dialog this process shows.
enum GuiPrepareResult : int32_t {
    kGuiDialogPrepared = 0,
    kGuiUnknownSkin = 1,
    kGuiUnknownPictureFormat = 2, // the picture's name ends in neither .png, .jpg nor .jpeg
    // No picture asked, and no platform here that shows the dialog to a user (none can start, or it renders
    // offscreen). A picture needs no display: the program asks the toolkit to render offscreen.
    kGuiNoDisplayForUser = 3,
    kGuiPrepareFailed = 4, // the library itself failed (out of memory)
};
using GuiPrepareDialogFn = int32_t(QV_AVC_CALL*)(GuiDialogRequest* request);

// Loads the library from the module's folder on the first call and keeps it for the process's life (the
// toolkit cannot be unloaded safely). Null, on this and every later call, when the library is missing or
// does not export its entry.
GuiShowDialogFn guiShowDialogFunction();

} // namespace qv::companions
