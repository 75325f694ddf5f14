/* SPDX-License-Identifier: MIT */
#pragma once
// The module's dialog as avcconfig asks for it: in a skin, and for a picture rendered instead of answered
// by a user. The GUI library beside the module serves the request from inside the application object the
// module creates for its dialog; avcconfig loads that library only here, so no other command maps the
// toolkit.

#include "companions/GuiLibrary.h"

#include <string>

namespace avcconfig {

struct ScreenshotRequest {
    std::string path;  // picture to write; empty for a dialog the user answers
    std::string skin;  // "default" or "metal"
    std::string error; // why the dialog could not be prepared, or its picture was not written
    qv::companions::GuiDialogRequest served{}; // what the GUI library is handed and fills in
};

// Why the next dialog could not be prepared.
enum class DialogProblem {
    None,
    Usage,       // an unknown skin, or a picture name with another suffix
    Unavailable, // this build has no dialog, or its library does not load: no option can change that
    NoDisplay,   // a dialog for the user, and no display to show it on
};

// Prepares the next dialog this process shows for `request`, which must stay alive and unmoved until the
// dialog has closed; a request with a picture also makes the toolkit render offscreen. The reason of a
// usage or unavailable problem is in `request.error`.
DialogProblem captureNextDialog(ScreenshotRequest& request);

// After the dialog: true when its picture was written; else `request.error` says why not.
bool pictureWritten(ScreenshotRequest& request);

} // namespace avcconfig
