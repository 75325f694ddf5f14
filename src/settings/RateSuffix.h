/* SPDX-License-Identifier: MIT */
#pragma once
// Bit rates and buffer sizes written the short way, with a k (thousand) or M (million) suffix: the rule
// the command line's values and the dialog's rate fields share.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::settings {

// The whole number that a decimal number with a k, K or M suffix stands for ("8M" 8000000, "8000k"
// 8000000, "1.5M" 1500000), with blanks and tabs around it allowed; nothing for a text without the
// suffix, or one whose value is no whole number or lies beyond 10^18. The decimal point is ".".
std::optional<int64_t> suffixedRateValue(std::string_view text);

} // namespace qv::settings
