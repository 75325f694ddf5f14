/* SPDX-License-Identifier: MIT */
#pragma once
// The dialog entry point (function id 0x2008), which hands the call to the GUI library.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::api {

// 1 (not started) for a null record or when the GUI library is missing or broken.
int32_t showDialog(AVCEncoderSettings* settings, uint32_t flags, void* host);

} // namespace qv::api
