// SPDX-License-Identifier: MIT
#include "host/HostFrame.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#endif

namespace qv::host {

namespace {

#if QT_CONFIG(xcb)
// xcb allocates replies with malloc and leaves them to the caller, so free() has to release them,
// not delete.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The client area in root window coordinates.
std::optional<QRect> x11ClientArea(xcb_connection_t* connection, xcb_window_t window) {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    // The geometry reply's own position is relative to the parent window, which under a window
    // manager is often its frame. Translating the point 0,0 to the root gives the position on the
    // screen.
    const XcbReply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}
#endif

} // namespace

QRect hostFrame(const QWindow& host) {
#if QT_CONFIG(xcb)
    // The interface is null when the application runs on another platform than xcb, even in a
    // build that supports it; the toolkit's own geometry then serves.
    if (const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        const std::optional<QRect> client =
            x11ClientArea(x11->connection(), static_cast<xcb_window_t>(host.winId()));
        // The reply covers the client area alone, so the frame margins are added around it.
        return client ? client->marginsAdded(host.frameMargins()) : QRect();
    }
#endif
    return host.frameGeometry();
}

} // namespace qv::host
