#pragma once
// Rendering the module's dialog to a picture: avcconfig attaches to the application object the module
// creates for its dialog (the toolkit's start-up hook), waits for the modal dialog, switches its skin with
// the dialog's own key, grabs it and rejects it, so the settings stay as they were.

#include <string>

namespace avcconfig {

struct ScreenshotRequest {
    std::string path; // PNG file to write
    std::string skin; // "default" or "metal"
    bool written = false;
    std::string error; // why nothing was written
};

// Makes the toolkit render offscreen and arms the capture for the next application object this process
// creates; `request` must outlive that application and reports the outcome. False, with the reason in
// `request.error`, for an unknown skin or a build without the dialog.
bool captureNextDialog(ScreenshotRequest& request);

} // namespace avcconfig
