/* SPDX-License-Identifier: MIT */
#pragma once
// Where the dialog goes over a host window.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qv::host {

// A window's screen rectangle as the native window system reports it: right and bottom lie one past the
// last pixel, so right - left is the width.
struct WindowEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

WindowEdges edgesOf(const QRect& frame);

// The dialog's top left corner that centres it over the host. Each half is truncated toward zero on its
// own, so a host of odd width and a dialog of odd width each lose their half pixel.
QPoint centredOver(const WindowEdges& host, const QSize& dialog);

} // namespace qv::host
