/* SPDX-License-Identifier: MIT */
#pragma once
// What one file's work prints, held until the files named before it are printed, and the steps show and
// check take before their own: the file read, its warnings and the module's load.

#include "Module.h"

#include <optional>
#include <string>

namespace avcconfig {

struct FileReport {
    std::string out; // for stdout
    std::string err; // for stderr, printed before `out`
    int status = 0;  // the file's own exit status

    // Records that the file could not be read or loaded: "avcconfig: PATH: PROBLEM" for stderr, status 1,
    // and with `json` the document {"file": PATH, "error": PROBLEM} so that every file has its line.
    void fail(const std::string& path, const std::string& problem, bool json);
};

// The settings of a config file loaded into a zeroed record, with the file's warnings in `report.err`;
// nothing (and the failure in `report`) when the file cannot be read or the module refuses it.
std::optional<AVCEncoderSettings> loadForReport(const Module& module, const std::string& path, bool json,
                                                FileReport& report);

} // namespace avcconfig
