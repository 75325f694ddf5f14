/* SPDX-License-Identifier: MIT */
#pragma once
// The physical floor: what any loader or saver has to do at the least.

#include <cstddef>

namespace qv::bench {

// One read of the whole file into fresh memory, then its lines found with memchr; the line count, or 0.
std::size_t readAndSplitLines(const char* path);

// One read of the whole file, then the same bytes written back over it: no temporary file, no fsync.
bool readAndWriteBack(const char* path);

// A save with the durability of ours: one read of the whole file, the same bytes written into a
// temporary file beside it, that file synced and renamed over the original, then the folder synced.
bool readAndReplaceDurably(const char* path);

} // namespace qv::bench
