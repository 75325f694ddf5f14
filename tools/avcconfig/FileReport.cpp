// SPDX-License-Identifier: MIT
#include "FileReport.h"

#include "Commands.h"
#include "FileChecks.h"
#include "FileWarnings.h"
#include "JsonWriter.h"

namespace avcconfig {

// Gathers what one file's work has to say instead of printing it, so files can be handled in
// parallel. Loading runs in steps: readability, lint warnings, then the module's load, and a
// failure in the first or last ends it through fail().
void FileReport::fail(const std::string& path, const std::string& problem, bool json) {
    err += problemLine(path, problem);
    status = kExitFailed;
    if (json)
        out += JsonWriter()
                   .beginObject()
                   .key("file")
                   .value(path)
                   .key("error")
                   .value(problem)
                   .endObject()
                   .text() +
               "\n";
}

std::optional<AVCEncoderSettings> loadForReport(const Module& module, const std::string& path, bool json,
                                                FileReport& report) {
    if (const auto problem = problemReadingFile(path)) {
        report.fail(path, *problem, json);
        return std::nullopt;
    }
    // Added before the load, so the warnings remain in the report even when the module refuses the
    // file.
    report.err += fileWarningsText(path);
    AVCEncoderSettings settings{};
    if (const auto problem = module.problemLoading(path, settings)) {
        report.fail(path, *problem, json);
        return std::nullopt;
    }
    return settings;
}

} // namespace avcconfig
