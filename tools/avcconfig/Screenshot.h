/* SPDX-License-Identifier: MIT */
#pragma once
// The module's dialog as avcconfig sees it from inside: avcconfig attaches to the application object the
// module creates for its dialog (the toolkit's start-up hook), is told when the modal dialog shows and
// switches its skin with the dialog's own key; for a picture it then grabs the dialog and rejects it, so the
// settings stay as they were.

#include <optional>
#include <string>

namespace avcconfig {

struct ScreenshotRequest {
    std::string path; // picture to write; empty for a dialog the user answers
    std::string skin; // "default" or "metal"
    bool written = false;
    std::string error;     // why nothing was written
    bool noDialog = false; // the build has no dialog at all, which no option can change
};

// The image format a picture's name asks for by its suffix ("PNG" for .png, "JPEG" for .jpg and .jpeg,
// in any case), or nothing for another suffix.
std::optional<std::string> pictureFormatOf(const std::string& path);

// Arms the hook for the next application object this process creates; `request` must outlive that
// application and reports the outcome. A request with a picture also makes the toolkit render offscreen.
// False, with the reason in `request.error`, for an unknown skin, a picture name with another suffix, or a
// build without the dialog (`request.noDialog`).
bool captureNextDialog(ScreenshotRequest& request);

} // namespace avcconfig
