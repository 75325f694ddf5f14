/* SPDX-License-Identifier: MIT */
#pragma once
// The host's native window as the toolkit sees it, in own application mode.

#include <QtGui/qwindowdefs.h>

#include <memory>

class QDialog;
class QWindow;

namespace qv::host {

// The host's window wrapped as a foreign window, or null for a null handle or on a platform without
// foreign windows (such as offscreen), where the dialog then goes without a parent.
std::unique_ptr<QWindow> foreignHostWindow(WId handle);

// Makes `dialog` window-modal over `host` and centres it over the host's frame.
void placeOver(QDialog& dialog, QWindow& host);

} // namespace qv::host
