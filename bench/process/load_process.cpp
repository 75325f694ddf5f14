// SPDX-License-Identifier: MIT
// One load of one config file and nothing else, for timing whole processes: a host that never opens the
// dialog, through the module (ours) or through inih (the peer). The same program runs both, so both pay
// the same start-up. Prints nothing; exit status 0 when the file loaded.
// Usage: load_process ours|inih FILE

#include "InihPeer.h"
#include "ModuleEntry.h"

#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    AVCEncoderSettings settings{};
    try {
        if (std::strcmp(argv[1], "ours") == 0)
            return qv::bench::moduleEntry().load(&settings, argv[2]) == QV_AVC_OK ? 0 : 1;
        if (std::strcmp(argv[1], "inih") == 0)
            return qv::bench::loadWithInih(argv[2], settings) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
    return 2;
}
