#pragma once
// The toolkit platform this process would get, from its environment and the platform plugins installed.

#include "host/DisplayAvailability.h"

namespace qv::host {

PlatformChoice probePlatform();

} // namespace qv::host
