/* SPDX-License-Identifier: MIT */
#pragma once
// What the encoder library may borrow from the module during a check.

namespace qv::companions {

// The function named exactly "malloc", "free", "err_printf", "prg_printf", "wrn_printf" or
// "inf_printf", or null for any other name. Matches QvResourceCallback.
void* resourceCallback(const char* name);

} // namespace qv::companions
