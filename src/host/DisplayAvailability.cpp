// SPDX-License-Identifier: MIT
#include "host/DisplayAvailability.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qv::host {

namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            parts.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The entries the toolkit will try, in its order; the toolkit's own default on X11 systems is X11.
std::vector<std::string_view> candidates(const PlatformFacts& facts) {
    if (!facts.requested.empty())
        return split(facts.requested, ';');
    if (facts.waylandDisplaySet || facts.sessionType == "wayland")
        return {"wayland", "xcb"};
    return {"xcb"};
}

// An entry's platform name: the toolkit drops empty option fields and compares in lower case.
std::string platformName(std::string_view entry) {
    const std::vector<std::string_view> fields = split(entry, ':');
    return fields.empty() ? std::string() : lowerCase(fields.front());
}

bool displayNamed(const std::string& platform, const PlatformFacts& facts) {
    if (platform == "xcb")
        return facts.x11DisplayNamed;
    if (platform.starts_with("wayland"))
        return facts.waylandDisplayNamed;
    return true; // offscreen, minimal, vnc, framebuffers: nothing to connect to
}

} // namespace

PlatformChoice choosePlatform(const PlatformFacts& facts) {
    const std::vector<std::string_view> entries = candidates(facts);
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string platform = platformName(entries[i]);
        const bool installed = std::find(facts.installedPlatforms.begin(), facts.installedPlatforms.end(),
                                         platform) != facts.installedPlatforms.end();
        if (platform.empty() || !installed || !displayNamed(platform, facts))
            continue;
        // The entries skipped may be ones the toolkit would try and fail on, fatally; so it starts at
        // this one and keeps the fallbacks after it.
        std::string override;
        if (i > 0) {
            for (size_t j = i; j < entries.size(); ++j)
                override.append(j > i ? ";" : "").append(entries[j]);
        }
        return {true, std::move(platform), std::move(override)};
    }
    return {};
}

} // namespace qv::host
