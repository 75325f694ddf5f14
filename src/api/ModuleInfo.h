/* SPDX-License-Identifier: MIT */
#pragma once
// The information entry point (function id 1).

#include "qv_config_avc/qv_config_avc.h"

namespace qv::api {

int32_t moduleInfo(uint32_t item, void* buffer);

} // namespace qv::api
