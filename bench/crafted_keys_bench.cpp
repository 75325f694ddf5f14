// SPDX-License-Identifier: MIT
// Load and save of the typical file followed by 1,000 to 32,000 unknown keys that share their length and
// their first and last bytes: the time per key must stay flat as the keys double.

#include "ModuleEntry.h"
#include "SampleFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace qv::bench;

constexpr int kFewestKeys = 1000;
constexpr int kMostKeys = 32000;

std::string craftedFileText(int keyCount) {
    std::string text = typicalFileText();
    char line[64];
    for (int i = 1; i <= keyCount; ++i) {
        std::snprintf(line, sizeof line, "unknown_%06d_setting = %d\n", i, i);
        text += line;
    }
    return text;
}

class CraftedFolder {
public:
    CraftedFolder() {
        std::string pattern = "/dev/shm/qv-crafted-keys-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
    }
    ~CraftedFolder() { std::filesystem::remove_all(folder_); }

    std::string fileOf(int keyCount) const {
        const std::string path = (folder_ / ("keys-" + std::to_string(keyCount) + ".cfg")).string();
        if (!std::filesystem::exists(path))
            std::ofstream(path, std::ios::binary) << craftedFileText(keyCount);
        return path;
    }

private:
    std::filesystem::path folder_;
};

const CraftedFolder& folder() {
    static const CraftedFolder crafted;
    return crafted;
}

void perKey(benchmark::State& state, int keyCount) {
    state.counters["per_key"] = benchmark::Counter(
        double(keyCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void load(benchmark::State& state) {
    const int keyCount = int(state.range(0));
    const std::string path = folder().fileOf(keyCount);
    for (auto _ : state) {
        AVCEncoderSettings settings{};
        benchmark::DoNotOptimize(moduleEntry().load(&settings, path.c_str()));
    }
    perKey(state, keyCount);
}

// The unknown keys stay in the file, so every save writes the same file again.
void save(benchmark::State& state) {
    const int keyCount = int(state.range(0));
    const std::string path = folder().fileOf(keyCount);
    AVCEncoderSettings settings{};
    moduleEntry().load(&settings, path.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(moduleEntry().save(&settings, path.c_str()));
    perKey(state, keyCount);
}

// 1,000, 2,000, 4,000, ... 32,000 keys.
void doublingKeyCounts(benchmark::internal::Benchmark* benchmark) {
    for (int keyCount = kFewestKeys; keyCount <= kMostKeys; keyCount *= 2)
        benchmark->Arg(keyCount);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(load)->Apply(doublingKeyCounts);
BENCHMARK(save)->Apply(doublingKeyCounts);

} // namespace

BENCHMARK_MAIN();
