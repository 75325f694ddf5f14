// SPDX-License-Identifier: MIT
// Arbitrary bytes as a config file through the lint: what it says a line is read as must be what the load
// stores from the whole file, and its findings come in line order.

#include "settings/ConfigLint.h"
#include "settings/ConfigStore.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsSchema.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace qv::settings;

AVCEncoderSettings loaded(std::string_view text) {
    ConfigStore store = ConfigStore::fromText(text);
    AVCEncoderSettings record{};
    if (!store.holdsOneLine())
        exchangeSettings(SchemaMode::Load, store, record);
    snapFrameRate(record);
    return record;
}

const SettingsKey* rowOf(std::string_view key) {
    for (const SettingsKey& row : settingsKeys())
        if (equalIgnoringCase(row.key, key))
            return &row;
    return nullptr;
}

std::size_t fieldSize(const SettingsKey& row) {
    return std::size_t(row.count) * (row.type == "dbl"    ? sizeof(double)
                                     : row.type == "byte" ? 1
                                                          : sizeof(int32_t));
}

// The text a finding says its line is read as, or nothing for the kinds that say no such thing.
const std::string* readAsOf(const LintFinding& finding) {
    switch (finding.kind) {
    case LintKind::NoValue:
        return &finding.arguments[1];
    case LintKind::ReadInPart:
    case LintKind::BeyondField:
        return &finding.arguments[2];
    default:
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<LintFinding> findings = lintConfigText(text);
    if (!std::is_sorted(findings.begin(), findings.end(),
                        [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; }))
        std::abort();
    const AVCEncoderSettings record = loaded(text);
    for (const LintFinding& finding : findings) {
        if (lintMessage(finding).empty())
            std::abort();
        const std::string* readAs = readAsOf(finding);
        if (!readAs)
            continue;
        const SettingsKey* row = rowOf(finding.arguments[0]);
        if (!row)
            std::abort();
        const AVCEncoderSettings alone =
            loaded("[AVC Settings]\n" + std::string(row->key) + " = " + *readAs + "\n");
        const auto* field = reinterpret_cast<const unsigned char*>(&record) + row->offset;
        const auto* readBack = reinterpret_cast<const unsigned char*>(&alone) + row->offset;
        // A list read as fewer elements leaves the others as they were: zero in both records.
        if (std::memcmp(field, readBack, fieldSize(*row)) != 0)
            std::abort();
    }
    return 0;
}
