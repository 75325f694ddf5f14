/* SPDX-License-Identifier: MIT */
#pragma once
// The host window's rectangle on the screen, frame included, as the native window system reports it.

#include <QRect>

class QWindow;

namespace qv::host {

// The toolkit knows no geometry of a foreign X11 window, so there the window system is asked; elsewhere
// the foreign window's own frame geometry is used. Empty when the window system cannot tell.
QRect hostFrame(const QWindow& host);

} // namespace qv::host
