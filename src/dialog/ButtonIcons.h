/* SPDX-License-Identifier: MIT */
#pragma once
// The icons of the dialog's buttons, built from the resource pixmaps.

#include <QtGui/QIcon>

namespace qv::dialog {

// The icon of the resource pixmap at `path`, for the normal mode in the Off state. The pixmap is decoded
// once and then taken from the pixmap cache, so a dialog built again does not decode its PNGs again.
QIcon buttonIcon(const char* path);

} // namespace qv::dialog
