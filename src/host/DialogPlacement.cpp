// SPDX-License-Identifier: MIT
#include "host/DialogPlacement.h"

namespace qv::host {

// Adds the width to the left edge because QRect::right() is one pixel less: left 100 and width 800
// give 900, not 899.
WindowEdges edgesOf(const QRect& frame) {
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

QPoint centredOver(const WindowEdges& host, const QSize& dialog) {
    return {(host.left + host.right) / 2 - dialog.width() / 2,
            (host.top + host.bottom) / 2 - dialog.height() / 2};
}

} // namespace qv::host
