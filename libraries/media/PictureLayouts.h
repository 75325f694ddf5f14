/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder's picture formats as FFmpeg's sample layouts.

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "qv_config_avc/qv_enc_avc.h"

namespace qv::media {

// FFmpeg's layout of pictures in `format` (planar, native-endian samples), or AV_PIX_FMT_NONE for a
// chroma format or bit depth it has no layout for.
AVPixelFormat layoutOf(const QvEncPictureFormat& format);

} // namespace qv::media
