// SPDX-License-Identifier: MIT
// Loading and saving the 133 settings: the physical floors (a save's with the durability of ours), inih,
// QSettings and the module's own entry points, side by side on the same files. Run through scripts/bench.sh.

#include "Operations.h"
#include "PeakMemory.h"
#include "SampleFiles.h"
#include "SettingsSamples.h"
#include "SummaryReporter.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace qv::bench {

namespace {

constexpr std::size_t kLargeFileBytes = 1'000'000;
constexpr double kMebibyte = 1024.0 * 1024.0;

// Whether one run leaves the record (load) or the file (save, read back by the same peer) with the right
// values.
bool valuesRight(const Operation& operation, const SampleFile& file) {
    AVCEncoderSettings settings = changedSettings(typicalSettings());
    if (operation.direction == Direction::load) {
        settings = {};
        operation.prepare(file);
        return operation.run(operationPath(operation, file), settings) &&
               sameSettingsValues(settings, typicalSettings());
    }
    operation.prepare(file);
    AVCEncoderSettings reloaded{};
    return operation.run(file.workPath.c_str(), settings) &&
           findOperation("load", operation.peer)->run(file.workPath.c_str(), reloaded) &&
           sameSettingsValues(reloaded, settings);
}

void measure(benchmark::State& state, const Operation& operation, const SampleFile& file) {
    static std::map<std::string, std::optional<std::size_t>> peakGrowthBytes;
    const std::string name =
        std::string(directionName(operation.direction)) + '/' + std::string(operation.peer) + '/' + file.name;
    if (!peakGrowthBytes.contains(name))
        peakGrowthBytes[name] = measurePeakGrowthBytes(operation, file);

    AVCEncoderSettings values = changedSettings(typicalSettings());
    operation.prepare(file);
    if (!operation.run(operationPath(operation, file), values)) {
        state.SkipWithError("the operation reports failure");
        return;
    }
    // The floors move bytes only; they carry no values to check.
    const bool checked =
        operation.peer == "floor" || operation.peer == "write-back" || valuesRight(operation, file);
    for (auto _ : state) {
        state.PauseTiming();
        operation.prepare(file);
        AVCEncoderSettings settings = operation.direction == Direction::load ? AVCEncoderSettings{} : values;
        state.ResumeTiming();
        benchmark::DoNotOptimize(operation.run(operationPath(operation, file), settings));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.bytes));
    if (const auto& growth = peakGrowthBytes[name])
        state.counters["peak_MiB"] = double(*growth) / kMebibyte;
    state.counters["values_right"] = checked ? 1 : 0;
}

void registerAll(const SampleFolder& folder) {
    for (const SampleFile& file : folder.files()) {
        const bool large = file.bytes >= kLargeFileBytes;
        for (const Operation& operation : operations()) {
            // Saves are measured on the files a user has; the in-between sizes only show how loads scale.
            if (operation.direction == Direction::save && file.name.starts_with("sections"))
                continue;
            // The disk-backed copies are there for the saves' fsyncs; a load reads the page cache alike.
            if (operation.direction == Direction::load && file.name.ends_with(kOnDisk))
                continue;
            const std::string name = std::string(directionName(operation.direction)) + '/' +
                                     std::string(operation.peer) + '/' + file.name;
            auto* benchmark =
                benchmark::RegisterBenchmark(name.c_str(), [&operation, &file](benchmark::State& state) {
                    measure(state, operation, file);
                });
            benchmark->Unit(large ? benchmark::kMillisecond : benchmark::kMicrosecond)->UseRealTime();
            benchmark->ReportAggregatesOnly(true);
            if (large)
                benchmark->Iterations(file.bytes > 10 * kLargeFileBytes ? 2 : 5)->Repetitions(3);
            else
                benchmark->MinTime(0.2)->Repetitions(5);
        }
    }
}

} // namespace

} // namespace qv::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const qv::bench::SampleFolder folder;
    std::vector<std::pair<std::string, std::size_t>> columns;
    for (const qv::bench::SampleFile& file : folder.files())
        columns.emplace_back(file.name, file.bytes);
    qv::bench::registerAll(folder);
    qv::bench::SummaryReporter reporter(std::move(columns));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
