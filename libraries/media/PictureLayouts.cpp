// SPDX-License-Identifier: MIT
#include "PictureLayouts.h"

namespace qv::media {

namespace {

struct Layout {
    int32_t chromaFormat; // the record's code
    int32_t bitDepth;
    AVPixelFormat pixelFormat;
};

constexpr Layout kLayouts[] = {
    {1, 8, AV_PIX_FMT_GRAY8},      {1, 10, AV_PIX_FMT_GRAY10},    {2, 8, AV_PIX_FMT_YUV420P},
    {2, 10, AV_PIX_FMT_YUV420P10}, {3, 8, AV_PIX_FMT_YUV422P},    {3, 10, AV_PIX_FMT_YUV422P10},
    {4, 8, AV_PIX_FMT_YUV444P},    {4, 10, AV_PIX_FMT_YUV444P10},
};

} // namespace

AVPixelFormat layoutOf(const QvEncPictureFormat& format) {
    for (const Layout& layout : kLayouts)
        if (layout.chromaFormat == format.chroma_format && layout.bitDepth == format.bit_depth)
            return layout.pixelFormat;
    return AV_PIX_FMT_NONE;
}

} // namespace qv::media
