// SPDX-License-Identifier: MIT
// lint: only the warnings show, check and set print before their output, for any number of files.

#include "Commands.h"
#include "FileChecks.h"
#include "FileJobs.h"
#include "FileWarnings.h"
#include "JsonWriter.h"

#include "settings/FileNames.h"

namespace avcconfig {

namespace {

FileReport lintFile(const std::string& path, bool json) {
    FileReport report;
    if (const auto problem = problemReadingFile(path)) {
        report.fail(path, *problem, json);
        return report;
    }
    // The module loads no other name, so nothing in such a file is read at all.
    if (!qv::settings::isLoadableName(path)) {
        report.fail(path, "not a config file (the name must end in .cfg or .ini)", json);
        return report;
    }
    const std::vector<qv::settings::LintFinding> findings = qv::settings::lintConfigFile(path);
    report.status = findings.empty() ? kExitOk : kExitFailed;
    if (!json) {
        for (const qv::settings::LintFinding& finding : findings)
            report.err += warningLine(path, finding);
        return report;
    }
    JsonWriter document;
    document.beginObject().key("file").value(path).key("findings").beginArray();
    for (const qv::settings::LintFinding& finding : findings) {
        document.beginObject().key("severity").value("warning").key("line");
        if (finding.line == 0)
            document.null(); // the file as a whole
        else
            document.value(uint64_t(finding.line));
        document.key("message").value(qv::settings::lintMessage(finding)).endObject();
    }
    document.endArray().key("clean").value(findings.empty());
    report.out = document.endObject().text() + "\n";
    return report;
}

} // namespace

int runLint(const CommandLine& line) {
    unsigned jobs = 1;
    if (auto problem = line.expectPlain({"FILE"}, true))
        return usageError("lint", *problem);
    if (auto problem = parseJobs(line, jobs))
        return usageError("lint", *problem);
    const bool json = line.has("--json");
    // Unheaded: each warning line names its file already.
    return runForEachFile(line.plain(), jobs, false,
                          [json](const std::string& path) { return lintFile(path, json); });
}

} // namespace avcconfig
