/* SPDX-License-Identifier: MIT */
#pragma once
// A video file's picture settings taken into a record, for the --from option of new and set: the
// picture, then, when the stream's rate is of the other family than the record's (25/50 against
// 29.97/59.94), the GOP of the preset's variant of that rate, said on stderr (not without an encoder
// library, which `encoder` is null for).

#include "EncoderLibrary.h"

#include "qv_config_avc/qv_mpegin.h"

namespace avcconfig {

void takeStream(const MpegInStreamInfo& info, const EncoderLibrary* encoder, AVCEncoderSettings& settings);

} // namespace avcconfig
