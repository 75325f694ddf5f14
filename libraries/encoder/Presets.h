/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder's video types: the defaults of each preset in its PAL and NTSC variant.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::encoder {

// Fills the whole record (reserved stretches zero) with the defaults of the video type; an id without
// a preset gets the Baseline defaults. video_type is set to the id asked for.
void fillDefaults(AVCEncoderSettings& record, int videoType, bool pal);

} // namespace qv::encoder
