// SPDX-License-Identifier: MIT
#include "Screenshot.h"

#include "platform/DynamicLibrary.h"

#include <cstdlib>

namespace avcconfig {

namespace {

// Found by the system's search, as the module is: beside this program in the build, in the module's folder
// once installed. Kept loaded for the process's life, as the module keeps it: the toolkit cannot be
// unloaded safely.
qv::companions::GuiPrepareDialogFn loadPrepareFunction(std::string& error) {
    const std::string fileName =
        std::string(qv::companions::kGuiLibraryBaseName) + '.' + qv::platform::kLibraryExtension;
    const qv::platform::LibraryModule library = qv::platform::openLibrary(fileName);
    auto* const prepare =
        library == nullptr ? nullptr
                           : reinterpret_cast<qv::companions::GuiPrepareDialogFn>(qv::platform::resolveSymbol(
                                 library, qv::companions::kGuiPrepareDialogSymbol));
    // Covers both a library that did not open and one that lacks the symbol.
    if (prepare == nullptr) {
        // Read before the close, so that it describes the failed load or lookup.
        const std::string reason = qv::platform::lastLoaderError().text;
        error = "the dialog's library " + fileName + " could not be loaded" + (reason.empty() ? "" : ": ") +
                reason;
        qv::platform::closeLibrary(library);
    }
    return prepare;
}

} // namespace

// Loads the GUI library's prepare function, hands it the request and translates its answer. The
// request is filled before the call because the library receives its address.
DialogProblem captureNextDialog(ScreenshotRequest& request) {
    const auto prepare = loadPrepareFunction(request.error);
    if (prepare == nullptr)
        return DialogProblem::Unavailable;
    // These are bare pointers into the request's own strings, so changing or moving skin or path
    // would leave them dangling. A null path stands for a dialog without a picture. The outcome
    // starts as not shown, which is what pictureWritten finds if nothing serves the request.
    request.served = {request.skin.c_str(), request.path.empty() ? nullptr : request.path.c_str(),
                      qv::companions::kGuiDialogNotShown};
    switch (prepare(&request.served)) {
    case qv::companions::kGuiDialogPrepared:
        break;
    case qv::companions::kGuiUnknownPictureFormat:
        request.error = request.path + ": the picture's name must end in .png, .jpg or .jpeg";
        return DialogProblem::Usage;
    case qv::companions::kGuiNoDisplayForUser:
        // The one problem that sets no error text; the caller has to tell it by the value.
        return DialogProblem::NoDisplay;
    case qv::companions::kGuiUnknownSkin:
        request.error = "unknown skin \"" + request.skin + "\" (default or metal)";
        return DialogProblem::Usage;
    default:
        request.error = "the dialog could not be prepared";
        return DialogProblem::Unavailable;
    }
    // Qt reads this variable when the application object is created, so it must be set before the
    // dialog starts. It comes after the switch so that a refused request leaves the environment
    // alone, and the 1 replaces a value the user had set.
    if (!request.path.empty())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return DialogProblem::None;
}

bool pictureWritten(ScreenshotRequest& request) {
    // Only meaningful once the dialog has closed, as the outcome is filled in by then.
    switch (request.served.outcome) {
    case qv::companions::kGuiDialogServed:
        return true;
    case qv::companions::kGuiPictureNotWritten:
        request.error = "the picture could not be written";
        return false;
    default:
        request.error = "the dialog did not show";
        return false;
    }
}

} // namespace avcconfig
