/* SPDX-License-Identifier: MIT */
#pragma once
// The known key a mistyped one most likely meant.

#include <optional>
#include <span>
#include <string_view>

namespace qv::settings {

// Letters, digits and signs inserted, removed, replaced or two neighbours swapped, ASCII case ignored as
// the store ignores it.
std::size_t editDistance(std::string_view a, std::string_view b);

// The key of keys nearest to the given one, the first in order among equally near ones; nothing when
// none is near enough to be a slip of the keyboard: a quarter of the given key's length, at least one
// edit and at most four.
std::optional<std::string_view> nearestKey(std::string_view given, std::span<const std::string_view> keys);

} // namespace qv::settings
