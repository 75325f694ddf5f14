#pragma once
// Whether the window systems a toolkit could start on answer here: asked of the system itself, so a
// display that is named but dead is told apart from one that works.

#include <string>

namespace qv::platform {

// A desktop that is always there (Windows) needs no probe.
#ifdef _WIN32
inline constexpr bool kDesktopAlwaysPresent = true;
#else
inline constexpr bool kDesktopAlwaysPresent = false;
#endif

// The X11 server that DISPLAY names accepts a connection.
bool x11DisplayAnswers();

// A Wayland compositor listens on the socket at `socketPath` (as bytes of the file system).
bool waylandDisplayAnswers(const std::string& socketPath);

} // namespace qv::platform
