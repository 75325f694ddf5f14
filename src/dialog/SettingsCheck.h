/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder library's verdict on a record, its messages collected for the information window.

#include "qv_config_avc/qv_config_avc.h"

#include <QtCore/QStringList>

namespace qv::dialog {

// Runs the check as the dialog always runs it, which may correct `record`; the file warnings come first
// among its warnings. Without the encoder library nothing can vouch for the settings: false, with an error.
bool checkWithEncoderLibrary(AVCEncoderSettings& record, const QStringList& fileWarnings);

} // namespace qv::dialog
