// SPDX-License-Identifier: MIT
// Runs one load or save once and prints how far it raised the peak resident set, in bytes.
// Usage: config_peak_memory load|save floor|write-back|inih|qsettings|ours <file>

#include "Operations.h"
#include "PeakMemory.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s load|save <peer> <file>\n", argv[0]);
        return 2;
    }
    const qv::bench::Operation* operation = qv::bench::findOperation(argv[1], argv[2]);
    if (!operation) {
        std::fprintf(stderr, "no operation %s %s\n", argv[1], argv[2]);
        return 2;
    }
    const auto growth = qv::bench::runAndMeasurePeakGrowthBytes(*operation, argv[3]);
    if (!growth)
        return 1;
    std::printf("%zu\n", *growth);
    return 0;
}
