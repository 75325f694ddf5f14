// SPDX-License-Identifier: MIT
#include "platform/DisplayConnection.h"

namespace qv::platform {

// Neither window system runs natively on Windows; its own desktop needs no probe, so nothing is held.
X11Connection::X11Connection() = default;

X11Connection::~X11Connection() = default;

bool waylandDisplayAnswers(const std::string&) {
    return false;
}

} // namespace qv::platform
