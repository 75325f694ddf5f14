// SPDX-License-Identifier: MIT
#include "host/PngPicture.h"

#include <QtCore/QByteArray>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>

#include <png.h>

#include <csetjmp>

namespace qv::host {

namespace {

// A fast zlib level: with no row filter, level 2 already packs a dialog's picture smaller than Qt's
// writer does at its default level 6.
constexpr int kCompressionLevel = 2;

void appendBytes(png_structp png, png_bytep bytes, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(bytes), qsizetype(length));
}

void noFlush(png_structp) {}

// libpng reports errors by longjmp to the setjmp here, so this function holds nothing that needs a
// destructor; the rows and the output buffer belong to the caller.
bool encode(png_structp png, png_infop info, const QImage& rgb, QByteArray& out) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kCompressionLevel);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

bool writePngPicture(const QImage& picture, const QString& path) {
    if (picture.isNull())
        return false;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    QByteArray encoded;
    const bool ok = info != nullptr && encode(png, info, rgb, encoded);
    png_destroy_write_struct(&png, &info);
    if (!ok)
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size() && file.commit();
}

} // namespace qv::host
