/* SPDX-License-Identifier: MIT */
#pragma once
// The conversions of a printf format, each written out whole (flags, width, precision, length and
// conversion), so two formats can be compared for the arguments they read.

#include <string>
#include <string_view>
#include <vector>

namespace qv::testing {

// "%%" reads nothing and is left out; a conversion cut off by the end of the format is kept as it
// stands, so it never compares equal to a complete one.
std::vector<std::string> printfConversions(std::string_view format);

} // namespace qv::testing
