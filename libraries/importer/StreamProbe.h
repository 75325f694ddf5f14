/* SPDX-License-Identifier: MIT */
#pragma once
// The first video stream of a media file as FFmpeg's demuxers and parsers read it, within fixed bounds
// of data, packets and time.

#include "qv_config_avc/qv_mpegin.h"

#include "platform/ReadOnlyFile.h"

namespace qv::importer {

// Fills the stream fields of `info` from `file`; MPEGIN_OK or an error code with `info.reason` set.
int32_t probeStream(const platform::ReadOnlyFile& file, MpegInStreamInfo& info);

} // namespace qv::importer
