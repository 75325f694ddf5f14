/* SPDX-License-Identifier: MIT */
#pragma once
// scaling_list() of the sequence and picture parameter sets.

#include "Syntax.h"

namespace qv::h264 {

// Reads the `presentFlagCount` lists that follow a scaling matrix flag (each behind its present flag
// `presentFlag`): lists 0 to 5 of 16 entries, the rest of 64.
void readScalingLists(SyntaxReader& reader, int presentFlagCount, const Element& presentFlag);

} // namespace qv::h264
