// SPDX-License-Identifier: MIT
// keys: what each key of the record is, from the key table, with a preset's default beside it.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "JsonReports.h"
#include "NameLookup.h"
#include "RecordValues.h"
#include "UserLanguage.h"

#include "settings/FieldMeanings.h"
#include "settings/KeyFacts.h"
#include "settings/VideoTypes.h"

#include <cstdio>
#include <vector>

namespace avcconfig {

namespace {

// Prints the facts of the named keys, or of the whole key table, as text or as one JSON document.
// runKeys first turns the names into table entries, then, if a preset is given, has the encoder
// library fill a record with its defaults, and prints only after that, so a wrong name or preset
// is reported before any listing starts. Both forms walk keyFacts; the text form shows the
// dialog's controls in the user's language, while the JSON form keeps their table names and splits
// codes into objects.
void printFact(std::string_view name, const std::string& text) {
    // The precision carries the length because a string_view need not end in a zero. Names are
    // padded to 8 columns, so "default" gets one space of padding before the separating one.
    std::printf("  %-8.*s %s\n", int(name.size()), name.data(), text.c_str());
}

// The dialog's controls in the user's language, each followed by its English name as the table gives it
// ("Bewegungssuche (Motion Search)").
std::string shownControls(const qv::settings::SettingsKey& key, qv::settings::NameLanguage language) {
    std::string text;
    for (const std::string_view control : qv::settings::controlsOf(key)) {
        // A control without a translation falls back to its English name, and the comparison below
        // then leaves out the brackets.
        const std::string_view translated = qv::settings::controlName(control, language).value_or(control);
        text += (text.empty() ? "" : ", ") + std::string(translated);
        if (translated != control)
            text += " (" + std::string(control) + ")";
    }
    return text;
}

// The codes of a coded key as [{"code": 3, "meaning": "High"}, ...].
void writeCodes(JsonWriter& json, std::string_view key) {
    // A key that matches no coded field gives an empty array.
    json.beginArray();
    for (const auto& field : qv::settings::codedFields())
        if (field.key == key)
            for (const auto& name : field.names)
                json.beginObject().key("code").value(name.code).key("meaning").value(name.name).endObject();
    json.endArray();
}

// The dialog's controls as the table names them, an array: a script wants names that do not change with
// the user's language.
void writeControls(JsonWriter& json, const qv::settings::SettingsKey& key) {
    json.beginArray();
    for (const std::string_view control : qv::settings::controlsOf(key))
        json.value(control);
    json.endArray();
}

// With null defaults the "default" member is left out.
void writeKey(JsonWriter& json, const qv::settings::SettingsKey& key, const AVCEncoderSettings* defaults) {
    json.beginObject().key("key").value(key.key);
    for (const auto& fact : qv::settings::keyFacts(key)) {
        json.key(fact.name);
        // These two facts become arrays instead of the table's text. Each branch must write
        // exactly one value, as the name is already out.
        if (fact.name == "codes")
            writeCodes(json, key.key);
        else if (fact.name == "dialog")
            writeControls(json, key);
        else
            json.value(fact.text);
    }
    if (defaults) {
        json.key("default");
        writeShownKey(json, *defaults, key);
    }
    json.endObject();
}

} // namespace

int runKeys(const CommandLine& line) {
    // Pointers into the key table, in the order of the command line; a name given twice is listed
    // twice.
    std::vector<const qv::settings::SettingsKey*> keys;
    for (const auto& name : line.plain()) {
        const auto* key = findKey(name);
        if (!key)
            return usageError("keys", keyProblem(name));
        keys.push_back(key);
    }
    // No names on the command line means every key, in table order.
    if (keys.empty())
        for (const auto& key : qv::settings::settingsKeys())
            keys.push_back(&key);
    // --pal only alters how a preset's defaults are filled in, so it means nothing alone.
    if (line.has("--pal") && !line.has("--preset"))
        return usageError("keys", "--pal needs --preset NAME");

    std::optional<AVCEncoderSettings> defaults;
    std::string presetName;
    if (const auto preset = line.value("--preset")) {
        const auto videoType = videoTypeOf(*preset);
        if (!videoType)
            return usageError("keys", presetProblem(*preset));
        // Loaded only when a preset is asked for, so a plain listing does not depend on the
        // encoder library. The library object ends with this block; the filled record stays.
        EncoderLibrary encoder;
        if (!encoder.load())
            return kExitFailed;
        // The optional must hold a record before fillDefaults can be given a reference to it.
        defaults.emplace();
        encoder.fillDefaults(*defaults, *videoType, line.has("--pal"));
        presetName = std::string(qv::settings::videoTypeName(*videoType)) + (line.has("--pal") ? " PAL" : "");
    }

    if (line.has("--json")) {
        JsonWriter document;
        document.beginObject();
        // The preset is named once for the whole document, while the text form repeats it on each
        // default line.
        if (defaults)
            document.key("preset").value(presetName);
        document.key("keys").beginArray();
        for (const auto* key : keys)
            writeKey(document, *key, defaults ? &*defaults : nullptr);
        printJsonLine(document.endArray().endObject());
        return kExitOk;
    }

    const auto language = userLanguage();
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& key = *keys[i];
        // A blank line goes between keys, but not before the first.
        std::printf("%s%.*s\n", i > 0 ? "\n" : "", int(key.key.size()), key.key.data());
        for (const auto& fact : qv::settings::keyFacts(key))
            printFact(fact.name, fact.name == "dialog" ? shownControls(key, language) : fact.text);
        if (defaults) {
            // The value as a config file would hold it, then its meaning in brackets if there is
            // one, then the preset: "VALUE  (MEANING) in PRESET".
            std::string value = formatValueAsSaved(*defaults, key);
            if (const auto meaning = qv::settings::fieldMeaning(*defaults, key.key))
                value += "  (" + *meaning + ")";
            printFact("default", value + " in " + presetName);
        }
    }
    return kExitOk;
}

} // namespace avcconfig
