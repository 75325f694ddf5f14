// SPDX-License-Identifier: MIT
#include "platform/FileIo.h"

#include <cstdint>
#include <cstdio>

namespace qv::platform {

// Temporary names are fixed in length, whatever the target's name, so a target of the longest legal name
// can still be saved: "." + a hash of the target's name + "-" + the creating process + "-" + a random part.
std::string temporaryNamePrefix(std::string_view fileName) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : fileName)
        hash = (hash ^ uint8_t(c)) * 0x100000001b3ull;
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, ".%016llx-", static_cast<unsigned long long>(hash));
    return prefix;
}

} // namespace qv::platform
