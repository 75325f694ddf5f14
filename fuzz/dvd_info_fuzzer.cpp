// SPDX-License-Identifier: MIT
// Arbitrary bytes as the start of a DVD information file: the parser either gives attributes within the
// format's ranges or a reason, and never reads past what it was given.

#include "DvdInfoFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the given length, so that the address sanitizer sees any read beyond it.
    const std::vector<uint8_t> bytes(data, data + size);
    std::string reason;
    const auto video = qv::importer::parseDvdInfoFile(std::span<const uint8_t>(bytes), reason);
    if (video) {
        const bool knownSize =
            (video->width == 720 || video->width == 704 || video->width == 352) &&
            (video->height == 480 || video->height == 576 || video->height == 240 || video->height == 288);
        const bool knownAspect =
            (video->aspectX == 4 && video->aspectY == 3) || (video->aspectX == 16 && video->aspectY == 9);
        if (!knownSize || !knownAspect || !reason.empty() || !qv::importer::looksLikeDvdInfoFile(bytes))
            std::abort();
    } else if (reason.empty()) {
        std::abort();
    }
    return 0;
}
