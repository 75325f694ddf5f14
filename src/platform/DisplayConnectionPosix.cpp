// SPDX-License-Identifier: MIT
#include "platform/DisplayConnection.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace qv::platform {

X11Connection::X11Connection() {
    // Null arguments take the display name from DISPLAY and ask for no screen number. xcb_connect
    // returns an object even on failure, so only the error check tells whether the server
    // answered.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    connection_ = connection;
    answers_ = xcb_connection_has_error(connection) == 0;
}

// A connection that failed is an object of its own, freed the same way.
X11Connection::~X11Connection() {
    xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
}

bool waylandDisplayAnswers(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero that the cleared address supplies: with a
    // 108-byte sun_path, 107 bytes fit and 108 are refused.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0)
        return false;
    // A socket file whose listener has died still exists but refuses the connection, so connecting
    // tells more than finding the file.
    const bool answers =
        connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketDescriptor);
    return answers;
}

} // namespace qv::platform
