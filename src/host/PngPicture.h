/* SPDX-License-Identifier: MIT */
#pragma once
// Writes a screenshot as PNG with libpng directly: Qt's writer lets libpng try every row filter on every
// row, which costs most of the encoding, while a dialog's picture (flat areas, straight edges) packs as
// well with no filter at all.

#include <QtCore/QString>

class QImage;

namespace qv::host {

// Writes `picture` to `path` as 8-bit RGB PNG (alpha is dropped; a screenshot is opaque). False when the
// picture is empty, the file cannot be written or libpng reports an error; a file that failed part-way is
// removed.
bool writePngPicture(const QImage& picture, const QString& path);

} // namespace qv::host
