// SPDX-License-Identifier: MIT
#include "host/PlatformProbe.h"

namespace qv::host {

// A build without the toolkit starts no platform.
ProbedPlatform probePlatform() {
    return {};
}

} // namespace qv::host
