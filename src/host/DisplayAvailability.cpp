#include "host/DisplayAvailability.h"

#include <cstdlib>
#include <string_view>

namespace qv::host {

namespace {

bool environmentNames(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The first platform of a "name:options;fallback" list, without its options.
std::string_view firstPlatform(std::string_view platforms) {
    platforms = platforms.substr(0, platforms.find(';'));
    return platforms.substr(0, platforms.find(':'));
}

} // namespace

bool displayAvailable() {
#if defined(_WIN32)
    return true;
#else
    const char* requested = std::getenv("QT_QPA_PLATFORM");
    const std::string_view platform = firstPlatform(requested ? requested : "");
    if (platform == "xcb")
        return environmentNames("DISPLAY");
    if (platform.starts_with("wayland"))
        return environmentNames("WAYLAND_DISPLAY");
    if (platform.empty())
        return environmentNames("DISPLAY") || environmentNames("WAYLAND_DISPLAY");
    return true; // offscreen, minimal, vnc, framebuffers: nothing to connect to
#endif
}

} // namespace qv::host
