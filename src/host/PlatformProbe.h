/* SPDX-License-Identifier: MIT */
#pragma once
// The toolkit platform this process would get, from its environment and the platform plugins installed.

#include "host/DisplayAvailability.h"

#include <memory>

namespace qv::host {

struct ProbedPlatform {
    PlatformChoice choice;
    // The probe's connection to the X display, open for as long as any copy of this lives (empty when
    // no X display was asked): held until the toolkit's application has connected, so that the probe's
    // leaving cannot make a server without other clients reset under the application's start.
    std::shared_ptr<const void> display;
};

ProbedPlatform probePlatform();

} // namespace qv::host
