/* SPDX-License-Identifier: MIT */
#pragma once
// The two ways a dialog run gets its application object, and the modal run they share.

#include "qv_config_avc/qv_config_avc.h"

#include <cstdint>

class QApplication;
class QDialog;

namespace qv::host {

// `host` is the host's QApplication; null gives QV_AVC_DLG_NOT_STARTED.
int32_t runInHostApplication(AVCEncoderSettings& settings, uint32_t flags, void* host);

// `host` is the host's native top-level window, or null. The application object lives for this call.
int32_t runInOwnApplication(AVCEncoderSettings& settings, uint32_t flags, void* host);

// Runs `dialog` modally in `application`, first making it the active window when `makeActive` is set;
// QV_AVC_DLG_ACCEPTED or QV_AVC_DLG_NOT_ACCEPTED. The dialog may be deleted during the run (by a parent
// the host deletes), which ends it unaccepted; the dialog is not touched after the run.
int32_t runModally(QApplication& application, QDialog& dialog, bool makeActive);

} // namespace qv::host
