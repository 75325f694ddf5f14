// SPDX-License-Identifier: MIT
#include "FileWarnings.h"

#include <cstdio>

namespace avcconfig {

std::string warningLine(const std::string& path, const qv::settings::LintFinding& finding) {
    const std::string place = finding.line == 0 ? path : path + ":" + std::to_string(finding.line);
    return "warning: " + place + ": " + qv::settings::lintMessage(finding) + "\n";
}

std::string fileWarningsText(const std::string& path) {
    std::string text;
    for (const qv::settings::LintFinding& finding : qv::settings::lintConfigFile(path))
        text += warningLine(path, finding);
    return text;
}

std::size_t printFileWarnings(const std::string& path) {
    const std::vector<qv::settings::LintFinding> findings = qv::settings::lintConfigFile(path);
    for (const qv::settings::LintFinding& finding : findings)
        std::fputs(warningLine(path, finding).c_str(), stderr);
    return findings.size();
}

} // namespace avcconfig
