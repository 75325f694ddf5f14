#include "platform/DisplayConnection.h"

namespace qv::platform {

// Neither window system runs natively on Windows; its own desktop needs no probe.
bool x11DisplayAnswers() {
    return false;
}

bool waylandDisplayAnswers(const std::string&) {
    return false;
}

} // namespace qv::platform
