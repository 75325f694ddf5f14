// SPDX-License-Identifier: MIT
#include "settings/KeySuggestion.h"

#include "settings/AsciiCase.h"

#include <algorithm>
#include <vector>

namespace qv::settings {

namespace {

constexpr std::size_t kMostEdits = 4;

} // namespace

// The optimal string alignment distance, over three rows of the table.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = foldAsciiCase(a[i - 1]) == foldAsciiCase(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && foldAsciiCase(a[i - 1]) == foldAsciiCase(b[j - 2]) &&
                foldAsciiCase(a[i - 2]) == foldAsciiCase(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::optional<std::string_view> nearestKey(std::string_view given, std::span<const std::string_view> keys) {
    const std::size_t allowed = std::clamp<std::size_t>(given.size() / 4, 1, kMostEdits);
    std::optional<std::string_view> nearest;
    std::size_t nearestDistance = allowed + 1;
    for (const std::string_view key : keys) {
        // Keys whose lengths differ by more than the edits allowed cannot be near enough.
        if ((key.size() > given.size() ? key.size() - given.size() : given.size() - key.size()) > allowed)
            continue;
        const std::size_t distance = editDistance(given, key);
        if (distance < nearestDistance) {
            nearest = key;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace qv::settings
