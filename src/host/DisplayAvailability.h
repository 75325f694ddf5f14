/* SPDX-License-Identifier: MIT */
#pragma once
// Whether a toolkit application can start at all: when none of the platforms the toolkit tries comes up,
// it ends the whole process, which a guest in a host's process must never cause. The decision is
// Qt-free, so it can be checked against any environment; the facts it needs are gathered with Qt.

#include <string>
#include <vector>

namespace qv::host {

// What the toolkit's choice of platform depends on.
struct PlatformFacts {
    std::string requested;            // QT_QPA_PLATFORM: "name:options;fallback;...", empty when unset
    std::string sessionType;          // XDG_SESSION_TYPE
    bool waylandDisplaySet = false;   // WAYLAND_DISPLAY set at all, even empty
    bool waylandDisplayNamed = false; // ... not empty, and its compositor answers
    bool x11DisplayNamed = false;     // DISPLAY set, not empty, and its server answers
    std::vector<std::string> installedPlatforms; // the keys of the platform plugins found, in lower case
};

struct PlatformChoice {
    bool startable = false;
    std::string platform; // the platform the application will run on, in lower case
    // A "-platform" value for the application when the toolkit would first try a platform that cannot
    // come up; empty when its own order is safe.
    std::string override;
};

// The toolkit tries QT_QPA_PLATFORM's entries in order, else Wayland then X11 when WAYLAND_DISPLAY is set
// or the session type is "wayland", else X11 alone. An entry counts when its plugin is installed and the
// display it needs (X11: DISPLAY, Wayland: WAYLAND_DISPLAY) is named; platforms that draw to no display
// need nothing. Not startable when no entry counts.
PlatformChoice choosePlatform(const PlatformFacts& facts);

} // namespace qv::host
