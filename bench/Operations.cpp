// SPDX-License-Identifier: MIT
#include "Operations.h"

#include "FloorIo.h"
#include "InihPeer.h"
#include "ModuleEntry.h"
#include "QSettingsPeer.h"

#include <algorithm>

namespace qv::bench {

namespace {

// Holds the table of load and save variants and finds its rows by direction and peer name. Small
// adapters give the variants one signature, dropping the settings where a variant only moves bytes
// and turning the module's status into a bool. A run goes in two steps: prepare on the sample
// file, then run on the path from operationPath.
void nothingToPrepare(const SampleFile&) {}

#if QV_BENCH_WITH_QSETTINGS
void touchGeneratedFile(const SampleFile& file) {
    forceQSettingsReread(file.path.c_str());
}
#endif

bool floorLoad(const char* path, AVCEncoderSettings&) {
    // An empty file has 0 lines and so counts as a failed load, just like an unreadable one.
    return readAndSplitLines(path) > 0;
}
bool floorSave(const char* path, AVCEncoderSettings&) {
    return readAndReplaceDurably(path);
}
bool writeBackSave(const char* path, AVCEncoderSettings&) {
    return readAndWriteBack(path);
}
bool ourLoad(const char* path, AVCEncoderSettings& settings) {
    // The first call also opens the module, which can throw instead of returning false.
    return moduleEntry().load(&settings, path) == QV_AVC_OK;
}
bool ourSave(const char* path, AVCEncoderSettings& settings) {
    return moduleEntry().save(&settings, path) == QV_AVC_OK;
}

// The save rows restore the work copy first, so that each save starts from the original contents
// and not from the result of the one before.
constexpr Operation kOperations[] = {
    {Direction::load, "floor", floorLoad, nothingToPrepare},
    {Direction::load, "inih", loadWithInih, nothingToPrepare},
#if QV_BENCH_WITH_QSETTINGS
    {Direction::load, "qsettings", loadWithQSettings, touchGeneratedFile},
#endif
    {Direction::load, "ours", ourLoad, nothingToPrepare},
    {Direction::save, "floor", floorSave, restoreWorkCopy},
    {Direction::save, "write-back", writeBackSave, restoreWorkCopy},
#if QV_BENCH_WITH_QSETTINGS
    {Direction::save, "qsettings",
     [](const char* path, AVCEncoderSettings& settings) { return saveWithQSettings(path, settings); },
     restoreWorkCopy},
#endif
    {Direction::save, "ours", ourSave, restoreWorkCopy},
};

} // namespace

std::string_view directionName(Direction direction) {
    return direction == Direction::load ? "load" : "save";
}

std::span<const Operation> operations() {
    return kOperations;
}

const Operation* findOperation(std::string_view direction, std::string_view peer) {
    // The result points into the static table and stays valid. A pair without a row, such as
    // "save" with "inih", gives null.
    const auto found = std::ranges::find_if(kOperations, [&](const Operation& operation) {
        return directionName(operation.direction) == direction && operation.peer == peer;
    });
    return found == std::end(kOperations) ? nullptr : &*found;
}

const char* operationPath(const Operation& operation, const SampleFile& file) {
    // The returned pointer belongs to `file`, which has to outlive its use.
    return operation.direction == Direction::load ? file.path.c_str() : file.workPath.c_str();
}

} // namespace qv::bench
