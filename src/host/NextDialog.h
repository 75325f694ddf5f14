/* SPDX-License-Identifier: MIT */
#pragma once
// The next dialog this process shows, prepared for a program that wants it in another skin or rendered to
// a picture (the GUI library's second export): the program's request attaches to the application object
// the module creates for the dialog (the toolkit's start-up hook), switches the dialog's skin with the
// dialog's own key once it shows and, for a picture, grabs the dialog and rejects it, so the settings stay
// as they were.

#include "companions/GuiLibrary.h"

#include <cstdint>

namespace qv::host {

// A GuiPrepareResult. A request that is not prepared is forgotten; a later one replaces an earlier one
// that no dialog has served yet.
int32_t prepareNextDialog(companions::GuiDialogRequest* request);

} // namespace qv::host
