// SPDX-License-Identifier: MIT
#include "platform/Terminal.h"

#include <io.h>

namespace qv::platform {

// A null stream counts as no terminal; _isatty answers yes with any nonzero value.
bool isTerminal(std::FILE* stream) {
    return stream != nullptr && _isatty(_fileno(stream)) != 0;
}

} // namespace qv::platform
