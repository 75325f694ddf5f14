/* SPDX-License-Identifier: MIT */
#pragma once
// The dialog entry point (function id 0x2008).

#include "qv_config_avc/qv_config_avc.h"

namespace qv::host {

int32_t showDialog(AVCEncoderSettings* settings, uint32_t flags, void* host);

} // namespace qv::host
