// SPDX-License-Identifier: MIT
#include "Screenshot.h"

namespace avcconfig {

// A build without the toolkit has no dialog to render.
DialogProblem captureNextDialog(ScreenshotRequest& request) {
    request.error = "this build has no dialog";
    return DialogProblem::Unavailable;
}

bool pictureWritten(ScreenshotRequest&) {
    return false;
}

} // namespace avcconfig
