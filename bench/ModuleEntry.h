/* SPDX-License-Identifier: MIT */
#pragma once
// The module's load and save, reached the way a host reaches them: dlopen, then AVCConfigGetAPIExt.

#include "qv_config_avc/qv_config_avc.h"

namespace qv::bench {

struct ModuleEntry {
    AVCConfigLoadFileFn load = nullptr;
    AVCConfigSaveFileFn save = nullptr;
};

// The module beside this program, opened once; throws when it or its entry points are missing.
const ModuleEntry& moduleEntry();

} // namespace qv::bench
