#pragma once
// Whether a toolkit application can start at all: on X11 or Wayland without a display the toolkit ends
// the whole process, which a guest in a host's process must never cause.

namespace qv::host {

// False when the platform the toolkit will pick (QT_QPA_PLATFORM, else X11 or Wayland) needs a display
// that the environment does not name.
bool displayAvailable();

} // namespace qv::host
