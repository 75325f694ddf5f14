/* SPDX-License-Identifier: MIT */
#pragma once
// The exit status of set, new and edit once they have saved a file, which tells a script whether the
// saved settings also pass the encoder library's check.

#include "EncoderLibrary.h"

#include "qv_config_avc/qv_config_avc.h"

namespace avcconfig {

// Prints the loaded encoder library's verdict on the saved settings; gives kExitOk when they pass and
// kExitSavedFailsCheck when not.
int checkSavedSettings(const EncoderLibrary& encoder, AVCEncoderSettings settings);

// The same for a command that has no encoder library loaded yet; kExitFailed when none can be loaded to
// give a verdict.
int checkSavedSettings(AVCEncoderSettings settings);

} // namespace avcconfig
