// SPDX-License-Identifier: MIT
#include "JsonReports.h"

#include "RecordValues.h"

#include <cstdio>

namespace avcconfig {

// Writes record fields and check results as pieces of a JSON document whose surroundings the
// caller opens and ends. writeShownKey wraps the output of writeFieldValue in an object of its
// own, while writeCheckMembers adds members to an object that must already be open. The text
// gathers in the JsonWriter passed in, and reaches stdout only through printJsonLine.
void writeFieldValue(JsonWriter& json, const AVCEncoderSettings& settings,
                     const qv::settings::SettingsKey& key) {
    const std::vector<double> elements = fieldElements(settings, key);
    // The declared count picks the shape, so a key gives a bare number or an array whatever its
    // values are.
    if (key.count == 1) {
        json.value(elements[0]);
        return;
    }
    json.beginArray();
    for (const double element : elements)
        json.value(element);
    json.endArray();
}

void writeShownKey(JsonWriter& json, const AVCEncoderSettings& settings,
                   const qv::settings::SettingsKey& key) {
    json.beginObject().key("value");
    writeFieldValue(json, settings, key);
    if (const auto meaning = shownMeaning(settings, key))
        json.key("meaning").value(*meaning);
    json.endObject();
}

void writeCheckMembers(JsonWriter& json, const CheckMessages& messages, bool passed) {
    struct Severity {
        const char* name;
        const std::string& messages;
    };
    const Severity severities[] = {
        {"error", messages.errors}, {"warning", messages.warnings}, {"info", messages.informations}};
    json.key("findings").beginArray();
    // Findings come out grouped by severity, errors first, one object for each line that
    // messageLines yields.
    for (const Severity& severity : severities)
        for (const std::string& line : messageLines(severity.messages))
            json.beginObject().key("severity").value(severity.name).key("message").value(line).endObject();
    json.endArray();
    // Counted with the same split as the findings, so two lines of errors give two findings and
    // "errors": 2.
    json.key("errors").value(uint64_t(messageLines(messages.errors).size()));
    json.key("warnings").value(uint64_t(messageLines(messages.warnings).size()));
    // The caller decides this; it is not derived from the counts.
    json.key("passes").value(passed);
    json.key("verdict").value(passed ? "pass" : "fail");
}

void printJsonLine(const JsonWriter& json) {
    std::printf("%s\n", json.text().c_str());
}

} // namespace avcconfig
