// SPDX-License-Identifier: MIT
#include "StreamSummary.h"

#include <algorithm>

namespace qv::h264 {

// Tallies values in buckets clamped to 0 through 1025: 5000 lands in bucket 1025, while largest_
// still keeps 5000.
void Histogram::add(int64_t value) {
    ++counts_[size_t(std::clamp<int64_t>(value, 0, kLimit + 1))];
    ++count_;
    largest_ = std::max(largest_, value);
}

int64_t Histogram::mostCommon() const {
    if (count_ == 0)
        return 0;
    return std::max_element(counts_.begin(), counts_.end()) - counts_.begin();
}

} // namespace qv::h264
