/* SPDX-License-Identifier: MIT */
#pragma once
// The exit status of set, new and edit once they have saved a file, which tells a script whether the
// saved settings also pass the encoder library's check.

#include "qv_config_avc/qv_config_avc.h"

namespace avcconfig {

// Prints the encoder library's verdict on the saved settings; gives kExitOk when they pass,
// kExitSavedFailsCheck when not, and kExitFailed when no encoder library can give a verdict.
int checkSavedSettings(AVCEncoderSettings settings);

} // namespace avcconfig
