// SPDX-License-Identifier: MIT
#include "host/HostWindow.h"
#include "host/DialogPlacement.h"
#include "host/HostFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <array>

namespace qv::host {

namespace {

// The platforms whose window ids a host can hand over.
constexpr std::array kForeignWindowPlatforms{"xcb", "windows"};

bool platformHasForeignWindows() {
    const QString platform = QGuiApplication::platformName();
    return std::any_of(kForeignWindowPlatforms.begin(), kForeignWindowPlatforms.end(),
                       [&platform](const char* name) { return platform == QLatin1String(name); });
}

} // namespace

std::unique_ptr<QWindow> foreignHostWindow(WId handle) {
    if (handle == 0 || !platformHasForeignWindows())
        return nullptr;
    return std::unique_ptr<QWindow>(QWindow::fromWinId(handle));
}

void placeOver(QDialog& dialog, QWindow& host) {
    dialog.setWindowModality(Qt::WindowModal);
    dialog.winId(); // the native window must exist before it can name its transient parent
    dialog.windowHandle()->setTransientParent(&host);
    dialog.move(centredOver(edgesOf(hostFrame(host)), dialog.size()));
}

} // namespace qv::host
