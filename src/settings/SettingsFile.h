/* SPDX-License-Identifier: MIT */
#pragma once
// The load and save entry points (function ids 0x2001 and 0x2002).

#include "qv_config_avc/qv_config_avc.h"

namespace qv::settings {

int32_t loadSettingsFile(AVCEncoderSettings* settings, const char* path);
int32_t saveSettingsFile(AVCEncoderSettings* settings, const char* path);

} // namespace qv::settings
