/* SPDX-License-Identifier: MIT */
#pragma once
// Whether a standard stream is a terminal a person watches, which takes output that redraws in place.

#include <cstdio>

namespace qv::platform {

bool isTerminal(std::FILE* stream);

} // namespace qv::platform
