// SPDX-License-Identifier: MIT
#include "Screenshot.h"

namespace avcconfig {

std::optional<std::string> pictureFormatOf(const std::string&) {
    return std::nullopt;
}

// A build without the toolkit has no dialog to render.
bool captureNextDialog(ScreenshotRequest& request) {
    request.error = "this build has no dialog";
    request.noDialog = true;
    return false;
}

} // namespace avcconfig
