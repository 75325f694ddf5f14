// SPDX-License-Identifier: MIT
// avcconfig probe on long video files: the whole command as a user runs it (wall time, peak resident set
// and bytes read), and the importer library's mpegInGetInfo alone in a loaded process. The files come from
// make_bench_streams.sh, in the folder named by QV_PROBE_BENCH_STREAMS.

#include "BenchStreams.h"
#include "ChildProcess.h"

#include "qv_config_avc/qv_mpegin.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Each name here is registered for both benchmarks, and a file that cannot be read ends only its
// own runs with an error.
constexpr const char* kFiles[] = {"1080i-5MB.ts", "1080i-50MB.ts", "1080i-500MB.ts", "dvd-5MB.vob",
                                  "dvd-500MB.vob"};

void BM_ProbeCommand(benchmark::State& state, const char* name) {
    const std::string path = qv::bench::benchStreamPath(name);
    const std::string program = std::string(QV_BIN_DIR) + "/avcconfig";
    // Keeps the highest peak and byte count of the state's iterations, so one heavy run is not
    // averaged away.
    qv::bench::ChildRun worst;
    for (auto _ : state) {
        const qv::bench::ChildRun run = qv::bench::runChild({program, "probe", path});
        if (run.exitStatus != 0) {
            state.SkipWithError("avcconfig probe failed (are the benchmark's files made?)");
            return;
        }
        worst.peakKib = std::max(worst.peakKib, run.peakKib);
        worst.bytesRead = std::max(worst.bytesRead, run.bytesRead);
    }
    state.counters["peak_MB"] = static_cast<double>(worst.peakKib) / 1024.0;
    state.counters["read_MB"] = static_cast<double>(worst.bytesRead) / (1024.0 * 1024.0);
}

// A field of /proc/self/status ("VmHWM:"), in KiB.
long statusKib(const std::string& field) {
    // The field must include its colon: atol then skips the blanks after it and stops at the unit,
    // so "VmHWM:   5120 kB" gives 5120. A field that is not found gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + field.size());
    return 0;
}

// The pointers stay null when loading fails, and read() calls them unchecked, so callers must test
// first. The library is never unloaded.
struct Importer {
    MpegInInfoInitFn init = nullptr;
    MpegInGetInfoFn getInfo = nullptr;
    Importer() {
        // RTLD_NOW binds the library's functions here, which keeps that cost out of the measured
        // calls.
        void* library = dlopen(QV_BIN_DIR "/qv_mpegin.so", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return;
        init = reinterpret_cast<MpegInInfoInitFn>(dlsym(library, MPEGIN_INFO_INIT_SYMBOL));
        getInfo = reinterpret_cast<MpegInGetInfoFn>(dlsym(library, MPEGIN_GET_INFO_SYMBOL));
    }
    bool read(const std::string& path) const {
        MpegInStreamInfo info{};
        info.size = sizeof info;
        return init(&info) == MPEGIN_OK && getInfo(path.c_str(), &info) == MPEGIN_OK;
    }
};

// The growth of the peak resident set over one call, in a child that starts with the library loaded.
long callPeakGrowthKib(const Importer& importer, const std::string& path) {
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        // Writing 5 resets VmHWM to the current resident size. The temporary stream is flushed and
        // closed at the semicolon, so the reset is done before VmRSS is read.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKib("VmRSS:");
        // With 20480 KiB before and a peak of 23552, the growth is 3072 KiB, shown as 3 MB.
        const long growth = importer.read(path) ? statusKib("VmHWM:") - before : -1;
        (void)!write(ends[1], &growth, sizeof growth);
        // Skips exit handlers and stdio flushing, which would repeat output buffered by the
        // parent.
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early gives end of file instead of a
    // hang, and growth stays -1.
    close(ends[1]);
    long growth = -1;
    (void)!read(ends[0], &growth, sizeof growth);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return growth;
}

void BM_ProbeCall(benchmark::State& state, const char* name) {
    static const Importer importer;
    const std::string path = qv::bench::benchStreamPath(name);
    // This untimed read also takes the first call's one-time costs out of the loop.
    if (importer.getInfo == nullptr || !importer.read(path)) {
        state.SkipWithError("the importer library cannot read the file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(importer.read(path));
    state.counters["growth_MB"] = static_cast<double>(callPeakGrowthKib(importer, path)) / 1024.0;
}

void registerAll() {
    for (const char* name : kFiles) {
        // Ten iterations in three repetitions start the command 30 times per file.
        benchmark::RegisterBenchmark((std::string("BM_ProbeCommand/") + name).c_str(), BM_ProbeCommand, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("BM_ProbeCall/") + name).c_str(), BM_ProbeCall, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the run, which sees only registered benchmarks.
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
