/* SPDX-License-Identifier: MIT */
#pragma once
// The picture settings a video stream determines, taken from the importer's stream information into a
// settings record. Every other field of the record keeps its value.

#include "qv_config_avc/qv_config_avc.h"
#include "qv_config_avc/qv_mpegin.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace qv::settings {

struct TakenPicture {
    std::vector<std::string_view> written; // keys of the fields written, in key-table order
    uint32_t keptLocks = 0; // the lock flags (QV_AVC_DLG_LOCK_*) that kept a value the stream would change
};

// Writes what `info` knows of size, frame rate (with its VUI timing, as the presets write it), sample
// aspect ratio, scan and field order, pulldown, chroma format and bit depths into `record`. A field whose
// lock flag is set in `lockFlags` keeps its value. An interlaced stream keeps field or MBAFF coding when
// the record has one.
TakenPicture takePicture(const MpegInStreamInfo& info, uint32_t lockFlags, AVCEncoderSettings& record);

// True when `info` gives a frame rate that is none of the broadcast and film rates (23.976, 24, 25, 29.97,
// 30, 50, 59.94, 60), which an import says rather than write it unremarked.
bool hasUnusualFrameRate(const MpegInStreamInfo& info);

} // namespace qv::settings
