/* SPDX-License-Identifier: MIT */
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

// A connection to the X11 server that DISPLAY names, kept open for as long as the object lives. An X
// server whose last client leaves resets itself and drops the connections that arrive meanwhile (or
// ends, when started so): whoever asked whether the server answers holds the connection until the
// toolkit has its own, so the question itself cannot take the server away.
class X11Connection {
public:
    X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;
    ~X11Connection();

    // The server accepted the connection.
    bool answers() const { return answers_; }

private:
    void* connection_ = nullptr;
    bool answers_ = false;
};

// A Wayland compositor listens on the socket at `socketPath` (as bytes of the file system).
bool waylandDisplayAnswers(const std::string& socketPath);

} // namespace qv::platform
