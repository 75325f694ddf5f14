// SPDX-License-Identifier: MIT
// get: the bare values of named keys, for scripts, with the exit statuses of a key lookup.

#include "Commands.h"
#include "FileChecks.h"
#include "Module.h"
#include "RecordValues.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace avcconfig {

namespace {

// Whether the module's load writes the field of `key` from the file: a field it leaves alone keeps what
// the record held before, so two loads into records filled differently disagree on it.
bool loadWrites(const AVCEncoderSettings& fromZeros, const AVCEncoderSettings& fromOnes,
                const qv::settings::SettingsKey& key) {
    return fieldElements(fromZeros, key)[0] == fieldElements(fromOnes, key)[0];
}

} // namespace

int runGet(const CommandLine& line) {
    if (auto problem = line.expectPlain({"FILE", "KEY"}, true))
        return usageError("get", *problem);
    const std::string& path = line.plain()[0];
    std::vector<const qv::settings::SettingsKey*> keys;
    for (size_t i = 1; i < line.plain().size(); ++i) {
        const auto* key = findKey(line.plain()[i]);
        if (!key)
            return usageError("get",
                              "unknown key \"" + line.plain()[i] + "\" (avcconfig show FILE lists the keys)");
        keys.push_back(key);
    }
    if (!passes(path, problemReadingFile(path)))
        return kExitFailed;
    Module module;
    if (!module.load())
        return kExitFailed;
    AVCEncoderSettings fromZeros{};
    AVCEncoderSettings fromOnes;
    std::memset(&fromOnes, 0xff, sizeof fromOnes);
    if (!module.loadSettings(path, fromZeros) || !module.loadSettings(path, fromOnes))
        return kExitFailed;
    // One line per key, so that a script reads them in order: an empty one for a key the file lacks.
    int status = kExitOk;
    for (const auto* key : keys) {
        if (!loadWrites(fromZeros, fromOnes, *key)) {
            std::printf("\n");
            status = kExitFailed;
            continue;
        }
        std::printf("%s\n", formatValue(fromZeros, *key).c_str());
    }
    return status;
}

} // namespace avcconfig
