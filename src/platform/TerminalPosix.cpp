// SPDX-License-Identifier: MIT
#include "platform/Terminal.h"

#include <unistd.h>

namespace qv::platform {

// A null stream counts as no terminal; isatty gives 1 for a terminal.
bool isTerminal(std::FILE* stream) {
    return stream != nullptr && isatty(fileno(stream)) == 1;
}

} // namespace qv::platform
