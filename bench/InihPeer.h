/* SPDX-License-Identifier: MIT */
#pragma once
// The inih library as a loader: every "AVC Settings" entry converted into the record.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::bench {

// False when the file cannot be parsed.
bool loadWithInih(const char* path, AVCEncoderSettings& settings);

} // namespace qv::bench
