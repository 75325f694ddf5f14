/* SPDX-License-Identifier: MIT */
#pragma once
// Everything the benchmark measures: one row per way of loading or saving a config file.

#include "SampleFiles.h"
#include "qv_config_avc/qv_config_avc.h"

#include <span>
#include <string_view>

namespace qv::bench {

enum class Direction { load, save };

struct Operation {
    Direction direction;
    std::string_view peer; // "floor", "write-back" (saves), "inih", "qsettings", "ours"
    // Loads fill `settings` from the file; saves write `settings` into it. False when it did not work.
    bool (*run)(const char* path, AVCEncoderSettings& settings);
    // Untimed set-up before each run, on the path the run will use.
    void (*prepare)(const SampleFile& file);
};

std::string_view directionName(Direction direction);

std::span<const Operation> operations();
const Operation* findOperation(std::string_view direction, std::string_view peer);

// Loads read the generated file, saves overwrite its work copy.
const char* operationPath(const Operation& operation, const SampleFile& file);

} // namespace qv::bench
