/* SPDX-License-Identifier: MIT */
#pragma once
// Runs a program as a user starts it, its output discarded, and measures the whole process: wall time, the
// peak resident set and the bytes it read (inspected before the process is reaped).

#include <string>
#include <vector>

namespace qv::bench {

struct ChildRun {
    bool started = false;
    int exitStatus = -1; // -1 when the process did not end by itself
    double seconds = 0;
    long peakKib = 0;
    long long bytesRead = 0;
};

ChildRun runChild(const std::vector<std::string>& arguments);

} // namespace qv::bench
