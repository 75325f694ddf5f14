/* SPDX-License-Identifier: MIT */
#pragma once
// The long video files of the probe and verify benchmarks (bench/probe/make_bench_streams.sh), in the
// folder named by QV_PROBE_BENCH_STREAMS.

#include <cstdlib>
#include <string>

namespace qv::bench {

inline std::string benchStreamPath(const char* name) {
    const char* folder = std::getenv("QV_PROBE_BENCH_STREAMS");
    return std::string(folder ? folder : "/dev/shm/qv-probe-bench") + "/" + name;
}

} // namespace qv::bench
