/* SPDX-License-Identifier: MIT */
#pragma once
// Whether two settings records are the same byte for byte, reserved and padding bytes included: what a
// host gets back untouched.

#include "qv_config_avc/qv_config_avc.h"

#include <cstring>

namespace qv::testing {

inline bool sameBytes(const AVCEncoderSettings& a, const AVCEncoderSettings& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace qv::testing
