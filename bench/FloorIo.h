/* SPDX-License-Identifier: MIT */
#pragma once
// The physical floor: what any loader or saver has to do at the least.

#include <cstddef>

namespace qv::bench {

// One read of the whole file into fresh memory, then its lines found with memchr; the line count, or 0.
std::size_t readAndSplitLines(const char* path);

// One read of the whole file, then the same bytes written back over it.
bool readAndWriteBack(const char* path);

} // namespace qv::bench
