// SPDX-License-Identifier: MIT
// avcconfig verify against ffprobe -show_frames on transport streams that differ only in length: both read
// the whole stream, verify its headers with our reader, ffprobe every frame. Each iteration runs both, one
// after the other, so that the two share the machine's state; the time is verify's, the speed-up and both
// processes' peak resident sets are counters. The files come from bench/probe/make_bench_streams.sh.

#include "BenchStreams.h"
#include "ChildProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kFiles[] = {"1080i-5MB.ts", "1080i-50MB.ts", "1080i-500MB.ts"};

void BM_VerifyAgainstFfprobe(benchmark::State& state, const char* name) {
    const std::string path = qv::bench::benchStreamPath(name);
    const std::string program = std::string(QV_BIN_DIR) + "/avcconfig";
    double verifySeconds = 0;
    double ffprobeSeconds = 0;
    long verifyPeakKib = 0;
    long ffprobePeakKib = 0;
    long long verifyRead = 0;
    for (auto _ : state) {
        // verify exits 1 for a stream that does not pass the check: it has read it all the same.
        const auto verify = qv::bench::runChild({program, "verify", path});
        const auto ffprobe = qv::bench::runChild({"ffprobe", "-v", "error", "-show_frames", path});
        if (verify.exitStatus < 0 || verify.exitStatus > 1 || ffprobe.exitStatus != 0) {
            state.SkipWithError("verify or ffprobe failed (are the benchmark's files made?)");
            return;
        }
        state.SetIterationTime(verify.seconds);
        verifySeconds += verify.seconds;
        ffprobeSeconds += ffprobe.seconds;
        verifyPeakKib = std::max(verifyPeakKib, verify.peakKib);
        ffprobePeakKib = std::max(ffprobePeakKib, ffprobe.peakKib);
        verifyRead = std::max(verifyRead, verify.bytesRead);
    }
    state.counters["ffprobe_s"] = ffprobeSeconds / double(state.iterations());
    state.counters["speedup"] = ffprobeSeconds / verifySeconds;
    state.counters["verify_peak_MB"] = double(verifyPeakKib) / 1024.0;
    state.counters["ffprobe_peak_MB"] = double(ffprobePeakKib) / 1024.0;
    state.counters["verify_read_MB"] = double(verifyRead) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    for (const char* name : kFiles)
        benchmark::RegisterBenchmark((std::string("BM_VerifyAgainstFfprobe/") + name).c_str(),
                                     BM_VerifyAgainstFfprobe, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
