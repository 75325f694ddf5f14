/* SPDX-License-Identifier: MIT */
#pragma once
// POSIX only: what the lock of a save tells the save itself.

#include <string_view>

namespace qv::platform::posix {

// Whether the lock on the file of this name in the folder, held by this save, was taken over from a holder
// that was killed while it held it (and so may have left a named temporary file); false where no lock is
// held.
bool heldAfterAKilledHolder(int folderDescriptor, std::string_view fileName);

} // namespace qv::platform::posix
