/* SPDX-License-Identifier: MIT */
#pragma once
// The order the Tab key takes through the dialog: the order a user reads it in.

#include "dialog/DialogForm.h"

class AdvancedPage;
class BasicPage;

namespace qv::dialog {

// The preset row, the information window, the tabs and the fields of each page the dialog has (either
// may be null), then OK and Cancel.
void setFocusOrder(const Ui::IAVCVideoEncoderDlg& form, const BasicPage* basicPage,
                   const AdvancedPage* advancedPage);

} // namespace qv::dialog
