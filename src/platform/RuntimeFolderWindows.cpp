// SPDX-License-Identifier: MIT
#include "platform/RuntimeFolder.h"

namespace qv::platform {

// The toolkit keeps its runtime files in the user's own folders on Windows and reads no such variable.
PrivateRuntimeFolder::PrivateRuntimeFolder() = default;

PrivateRuntimeFolder::~PrivateRuntimeFolder() = default;

} // namespace qv::platform
