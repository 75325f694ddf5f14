// SPDX-License-Identifier: MIT
// One save of the typical file in an empty folder and in a folder of 100,000 other files, on /dev/shm and
// on a disk-backed folder: a save's cost must not grow with the number of files beside it.

#include "ModuleEntry.h"
#include "SampleFiles.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace qv::bench;

constexpr int kCrowd = 100000;

enum FileSystem { RamBacked, DiskBacked };

std::string baseOf(FileSystem fileSystem) {
    return fileSystem == RamBacked ? "/dev/shm" : diskFolderBase();
}

// A fresh folder holding the typical file and `others` empty files beside it; removed at the end.
class CrowdedFolder {
public:
    CrowdedFolder(FileSystem fileSystem, int others) {
        std::string pattern = baseOf(fileSystem) + "/qv-folder-size-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the folder-size benchmark");
        folder_ = pattern;
        char name[32];
        for (int i = 0; i < others; ++i) {
            std::snprintf(name, sizeof name, "other-%06d.cfg", i);
            std::ofstream(folder_ / name);
        }
        target_ = (folder_ / "typical.cfg").string();
        std::ofstream(target_, std::ios::binary) << typicalFileText();
        // The creations reach the disk now, not in the first measured save's sync of the folder.
        sync();
    }
    ~CrowdedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    CrowdedFolder(const CrowdedFolder&) = delete;
    CrowdedFolder& operator=(const CrowdedFolder&) = delete;

    const std::string& target() const { return target_; }

private:
    std::filesystem::path folder_;
    std::string target_;
};

const CrowdedFolder& folderOf(FileSystem fileSystem, int others) {
    static const CrowdedFolder folders[2][2] = {{{RamBacked, 0}, {RamBacked, kCrowd}},
                                                {{DiskBacked, 0}, {DiskBacked, kCrowd}}};
    return folders[fileSystem][others == 0 ? 0 : 1];
}

// Every save writes the same record over the file, so each one starts from the same file.
void save(benchmark::State& state) {
    const auto fileSystem = FileSystem(state.range(0));
    const std::string& path = folderOf(fileSystem, int(state.range(1))).target();
    AVCEncoderSettings settings{};
    moduleEntry().load(&settings, path.c_str());
    for (auto _ : state)
        if (moduleEntry().save(&settings, path.c_str()) != QV_AVC_OK)
            state.SkipWithError("the save failed");
    state.SetLabel(fileSystem == RamBacked ? "/dev/shm" : baseOf(DiskBacked));
}

BENCHMARK(save)
    ->ArgNames({"disk", "others"})
    ->ArgsProduct({{RamBacked, DiskBacked}, {0, kCrowd}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
