#include "FileWarnings.h"

#include "settings/ConfigLint.h"

#include <cstdio>

namespace avcconfig {

std::size_t printFileWarnings(const std::string& path) {
    const std::vector<qv::settings::LintFinding> findings = qv::settings::lintConfigFile(path);
    for (const qv::settings::LintFinding& finding : findings) {
        const std::string place = finding.line == 0 ? path : path + ":" + std::to_string(finding.line);
        std::fprintf(stderr, "warning: %s: %s\n", place.c_str(), qv::settings::lintMessage(finding).c_str());
    }
    return findings.size();
}

} // namespace avcconfig
