// SPDX-License-Identifier: MIT
// verify: what an H.264 stream is, in the record's keys, held against the encoder library's check and,
// with a config, against the config.

#include "Commands.h"
#include "EncoderLibrary.h"
#include "FileChecks.h"
#include "JsonReports.h"
#include "Module.h"
#include "NameLookup.h"
#include "RecordValues.h"
#include "StreamBytes.h"
#include "StreamKeys.h"

#include "settings/VideoTypes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace avcconfig {

namespace {

// Reads an H.264 stream, lays the keys found in it over a config or a preset, and has the encoder
// library check the resulting record. With a config, the keys are also compared one by one, and a
// mismatch that a substitution note explains is listed but not counted. The text and JSON outputs
// share these steps and the same verdict: the check passes, no counted difference, no unreadable
// NAL unit. runVerify drives it all, and the record must have the stream's keys applied before the
// comparison and output helpers read it.
struct Difference {
    std::string key;
    std::string stream;
    std::string config;
    std::string substitution; // the encoder library's or the container's note when either codes it otherwise
};

// Goes through the field's text form, so one routine serves all field types. strtod reads the
// leading number and gives 0 when the text does not start with one.
double fieldNumber(const AVCEncoderSettings& settings, const qv::settings::SettingsKey& key) {
    return std::strtod(formatValue(settings, key).c_str(), nullptr);
}

// The encoder library's note on `key` for the record when it substitutes the field, else empty.
std::string substitutionNote(H264OutVideoEncFieldFn table, const AVCEncoderSettings& config,
                             const char* key) {
    QvEncField field{};
    // The table is walked by index until it returns something other than QV_ENC_OK. A null table
    // skips the loop, which leaves the note empty and makes a mismatch count.
    for (int32_t index = 0; table && table(&config, index, &field) == QV_ENC_OK; ++index)
        if (field.key && std::string_view(field.key) == key)
            return field.kind == QV_ENC_FIELD_SUBSTITUTED && field.note ? field.note : "";
    return "";
}

// Whether the config holds the stream's value of `key`: within its tolerance, up to a bound, or as the
// same ratio.
bool configHolds(const StreamKey& key, const AVCEncoderSettings& stream, const AVCEncoderSettings& config,
                 const qv::settings::SettingsKey& row) {
    const double configValue = fieldNumber(config, row);
    const auto* other = key.ratioWith ? findKey(key.ratioWith) : nullptr;
    // A bound is one-sided: with tolerance 0, a stream value of 3 holds against a config value of
    // 4, but 5 does not. This test comes first, so a key that also names a ratio partner is still
    // treated as a bound.
    if (key.atMost)
        return key.value <= configValue + key.tolerance;
    if (!other)
        return std::fabs(configValue - key.value) <= key.tolerance;
    // Only the proportion matters here: 4 over 3 in the stream agrees with 8 over 6 in the config.
    // The partner's value is read from the stream's record, not from the key list.
    const double streamOther = fieldNumber(stream, *other);
    const double configOther = fieldNumber(config, *other);
    // A zero partner on either side counts as a mismatch and keeps the divisions defined. The
    // tolerance is relative to the stream's ratio, so it absorbs rounding alone.
    return configOther != 0 && streamOther != 0 &&
           std::fabs(configValue / configOther - key.value / streamOther) <=
               1e-12 * (key.value / streamOther);
}

// What the container makes of a field whatever the encoder wrote, else empty.
std::string containerNote(const StreamSource& source, std::string_view key) {
    // A raw stream has no muxer, so the note applies only to one read out of a container.
    if (!source.raw && source.container == "mpegts" && key == "write_au_delimiters")
        return "MPEG-TS carries H.264 with access unit delimiters: its muxer adds them";
    return "";
}

// Returns the explained mismatches as well, each with its note, and leaves the counting to
// countedDifferences. The stream record must already have its keys applied, since the printed
// values and ratio partners come from it.
std::vector<Difference> differences(const std::vector<StreamKey>& keys, const AVCEncoderSettings& stream,
                                    const AVCEncoderSettings& config, H264OutVideoEncFieldFn table,
                                    const StreamSource& source) {
    std::vector<Difference> found;
    for (const StreamKey& key : keys) {
        const auto* row = findKey(key.key);
        // Keys the stream does not tell, measured ones and those without a record field drop out
        // here. The null test on row must stay ahead of configHolds, which takes the row by
        // reference.
        if (!key.known || !key.compared || !row || configHolds(key, stream, config, *row))
            continue;
        // The container's note wins over the encoder library's, which is looked up only when the
        // first is empty.
        std::string note = containerNote(source, key.key);
        if (note.empty())
            note = substitutionNote(table, config, key.key);
        found.push_back({key.key, formatValue(stream, *row), formatValue(config, *row), note});
    }
    return found;
}

// Prints the values from the record rather than from the keys, so they have the same form as a
// config's. A key without a record field is left out.
void printStreamKeys(const std::vector<StreamKey>& keys, const AVCEncoderSettings& stream) {
    for (const StreamKey& key : keys) {
        const auto* row = findKey(key.key);
        if (!row)
            continue;
        if (!key.known) {
            std::string line(key.key);
            // Pads short names to 31 columns. The max keeps longer names whole, since resize to a
            // smaller size would cut them.
            line.resize(std::max<size_t>(line.size(), 31), ' ');
            std::printf("%s = ?  (the stream does not say: %s)\n", line.c_str(), key.note.c_str());
            continue;
        }
        std::string line = shownLine(stream, *row, false);
        if (!key.note.empty())
            line += "  [" + key.note + "]";
        if (!key.compared)
            line += "  [measured, not compared]";
        std::printf("%s\n", line.c_str());
    }
}

// The differences that count: those no substitution of the encoder library explains.
int countedDifferences(const std::vector<Difference>& found) {
    int counted = 0;
    for (const Difference& difference : found)
        counted += difference.substitution.empty() ? 1 : 0;
    return counted;
}

// Returns the number of unexplained differences, which goes into the caller's verdict.
int printDifferences(const std::vector<Difference>& found, const std::string& configPath) {
    const int counted = countedDifferences(found);
    std::printf("\ncompared with %s: %d difference%s\n", configPath.c_str(), counted,
                counted == 1 ? "" : "s");
    for (const Difference& difference : found)
        if (difference.substitution.empty())
            std::printf("  %s: the stream has %s, the config %s\n", difference.key.c_str(),
                        difference.stream.c_str(), difference.config.c_str());
    // The count falls short of the list's size just when some entry has a note, so this heading
    // never stands without lines below it.
    if (size_t(counted) < found.size()) {
        std::printf("substitutions of the encoder library or the container (coded another way, not "
                    "counted):\n");
        for (const Difference& difference : found)
            if (!difference.substitution.empty())
                std::printf("  %s: the stream has %s, the config %s (%s)\n", difference.key.c_str(),
                            difference.stream.c_str(), difference.config.c_str(),
                            difference.substitution.c_str());
    }
    return counted;
}

// Writes a known flag and a value for each key that has a record field, with null as the value
// when the stream does not tell it.
void writeStreamKeys(JsonWriter& json, const std::vector<StreamKey>& keys, const AVCEncoderSettings& stream) {
    json.key("keys").beginObject();
    for (const StreamKey& key : keys) {
        const auto* row = findKey(key.key);
        if (!row)
            continue;
        json.key(key.key).beginObject().key("known").value(key.known).key("value");
        if (key.known)
            writeFieldValue(json, stream, *row);
        else
            json.null();
        // An unknown key's field in the record holds the config's or the preset's value, so its
        // meaning is left out rather than passed off as the stream's.
        if (const auto meaning = shownMeaning(stream, *row); meaning && key.known)
            json.key("meaning").value(*meaning);
        if (!key.note.empty())
            json.key("note").value(key.note);
        json.key("compared").value(key.known && key.compared).endObject();
    }
    json.endObject();
}

// "differences" and "substitutions", each [{"key", "stream", "config"(, "note")}] with typed values.
void writeDifferences(JsonWriter& json, const std::vector<Difference>& found,
                      const AVCEncoderSettings& stream, const AVCEncoderSettings& config) {
    // Two passes over one list: the first writes the entries without a note, the second those with
    // one. Both arrays are written even when empty.
    for (const bool substituted : {false, true}) {
        json.key(substituted ? "substitutions" : "differences").beginArray();
        for (const Difference& difference : found) {
            if (difference.substitution.empty() == substituted)
                continue;
            // Not null, because differences() keeps only keys that findKey knows.
            const auto* row = findKey(difference.key);
            json.beginObject().key("key").value(difference.key).key("stream");
            writeFieldValue(json, stream, *row);
            writeFieldValue(json.key("config"), config, *row);
            if (substituted)
                json.key("note").value(difference.substitution);
            json.endObject();
        }
        json.endArray();
    }
}

// "stream": what the stream is as a whole, as the first line of the text says it.
void writeStreamFacts(JsonWriter& json, const std::string& path, const std::string& container, bool raw,
                      const qv::h264::StreamSummary& summary) {
    json.key("stream").beginObject();
    json.key("file").value(path).key("container").value(container).key("raw").value(raw);
    json.key("frames").value(uint64_t(summary.frames)).key("bytes").value(uint64_t(summary.bytes));
    json.key("unreadable_nal_units").value(uint64_t(summary.errors));
    if (!summary.firstError.empty())
        json.key("first_error").value(summary.firstError);
    json.key("parameter_changes").value(uint64_t(summary.parameterChanges)).endObject();
}

// The three rates are exact in binary, so plain equality works: 25 matches and 30000/1001 does
// not. An unknown frame rate gives false.
bool hasPalRate(const std::vector<StreamKey>& keys) {
    for (const StreamKey& key : keys)
        if (std::string_view(key.key) == "frame_rate" && key.known)
            return key.value == 12.5 || key.value == 25 || key.value == 50;
    return false;
}

} // namespace

// Arguments and files are checked first, then the stream is read, and only then are the libraries
// loaded. Bad usage is reported through usageError; a failed load or a failed verdict gives
// kExitFailed.
int runVerify(const CommandLine& line) {
    if (auto problem = line.expectPlain({"STREAM"}, true))
        return usageError("verify", *problem);
    if (line.plain().size() > 2)
        return usageError("verify", "unexpected argument \"" + line.plain()[2] + "\"");
    std::optional<int> format;
    if (const auto name = line.value("--format")) {
        format = videoTypeOf(*name);
        if (!format)
            return usageError("verify", presetProblem(*name, "format"));
    }
    const std::string& streamPath = line.plain()[0];
    const std::optional<std::string> configPath =
        line.plain().size() > 1 ? std::optional(line.plain()[1]) : std::nullopt;
    // Both files are tested before the stream is read, so a bad config path is reported without
    // that work.
    if (!passes(streamPath, problemReadingFile(streamPath)) ||
        (configPath && !passes(*configPath, problemReadingFile(*configPath))))
        return kExitFailed;

    qv::h264::StreamReader reader;
    StreamSource source;
    if (!readStreamBytes(streamPath, reader, source))
        return kExitFailed;
    const qv::h264::StreamSummary& summary = reader.summary();
    // Without a picture there is nothing to derive keys from, so this fails outright and adds the
    // first read error if there is one.
    if (!summary.hasPicture) {
        std::fprintf(stderr, "avcconfig: %s: no H.264 picture found%s%s\n", streamPath.c_str(),
                     summary.firstError.empty() ? "" : "; ", summary.firstError.c_str());
        return kExitFailed;
    }

    Module module;
    EncoderLibrary encoder;
    // The module is loaded only to read a config, while the encoder library is needed either way
    // for the check.
    if ((configPath && !module.load()) || !encoder.load())
        return kExitFailed;
    AVCEncoderSettings config{};
    if (configPath && !module.loadSettings(*configPath, config))
        return kExitFailed;
    // What the stream cannot tell comes from the config, else from the format's or the profile's preset.
    const bool palRate = hasPalRate(streamKeys(summary, 1));
    // A copy, so that applying the stream's keys leaves config as loaded for the comparison.
    // Without a config it starts zeroed and fillDefaults fills it, with --format taking precedence
    // over the type derived from the stream. With a config, --format replaces only video_type.
    AVCEncoderSettings stream = config;
    if (!configPath)
        encoder.fillDefaults(stream, format ? *format : genericVideoType(summary), palRate);
    else if (format)
        stream.video_type = *format;
    // The keys are derived a second time because they depend on the buffer units, which are known
    // only now. The earlier pass with units 1 served just to find the frame rate, which the preset
    // needs.
    const std::vector<StreamKey> keys = streamKeys(summary, stream.vbv_buffer_units);
    // Has to come before the check, the comparison and the printing, which all read the stream's
    // record.
    applyStreamKeys(keys, stream);
    fitBufferTarget(stream);
    const std::string container = source.raw ? "raw H.264" : source.container;

    // The messages are collected here instead of printed, so that they can go inside the JSON
    // object.
    if (line.has("--json")) {
        CheckMessages messages;
        const bool passed = encoder.check(stream, messages);
        // Without a config the list is empty, so the verdict rests on the check and the unreadable
        // units alone.
        const std::vector<Difference> found =
            configPath ? differences(keys, stream, config, encoder.fieldTable(), source)
                       : std::vector<Difference>{};
        // Substitutions do not fail the stream: three mismatches of which three have notes count
        // as 0. Changed parameters do not enter the verdict either.
        const bool ok = passed && countedDifferences(found) == 0 && summary.errors == 0;
        JsonWriter json;
        json.beginObject();
        writeStreamFacts(json, streamPath, container, source.raw, summary);
        writeStreamKeys(json, keys, stream);
        json.key("other_facts").beginArray();
        for (const std::string& fact : otherStreamFacts(summary))
            json.value(fact);
        json.endArray();
        json.key("check").beginObject().key("video_type").value(stream.video_type);
        json.key("video_type_name").value(qv::settings::videoTypeName(stream.video_type));
        json.key("unknown_keys_from").value(configPath ? *configPath : "preset");
        writeCheckMembers(json, messages, passed);
        json.endObject();
        // These members are absent without a config, which tells "not compared" apart from "no
        // differences".
        if (configPath) {
            json.key("config").value(*configPath);
            writeDifferences(json, found, stream, config);
        }
        json.key("passes").value(ok).key("verdict").value(ok ? "pass" : "fail");
        printJsonLine(json.endObject());
        return ok ? kExitOk : kExitFailed;
    }

    std::printf("stream: %s (%s), %llu frames, %llu bytes\n", streamPath.c_str(), container.c_str(),
                (unsigned long long)summary.frames, (unsigned long long)summary.bytes);
    if (summary.errors > 0)
        std::printf("error: %llu NAL unit%s could not be read; the first: %s\n",
                    (unsigned long long)summary.errors, summary.errors == 1 ? "" : "s",
                    summary.firstError.c_str());
    if (summary.parameterChanges > 0)
        std::printf("warning: %llu pictures follow other sequence parameters than the first; the keys are "
                    "those of the first\n",
                    (unsigned long long)summary.parameterChanges);
    printStreamKeys(keys, stream);
    std::printf("\nalso in the stream (no key of the record holds these):\n");
    for (const std::string& fact : otherStreamFacts(summary))
        std::printf("  %s\n", fact.c_str());

    // A string_view need not end in a zero byte, so its length is passed along as the precision of
    // %.*s.
    const std::string_view typeName = qv::settings::videoTypeName(stream.video_type);
    std::printf(
        "\nthe encoder library's check of these settings (video_type %d, %.*s; what the stream does not "
        "say comes from %s):\n",
        stream.video_type, int(typeName.size()), typeName.data(),
        configPath ? configPath->c_str() : "the preset");
    const bool passed = printCheck(encoder, stream);
    int counted = 0;
    if (configPath)
        counted =
            printDifferences(differences(keys, stream, config, encoder.fieldTable(), source), *configPath);
    // The same rule as in the JSON branch; the two must change together or the outputs would
    // disagree on one stream.
    const bool ok = passed && counted == 0 && summary.errors == 0;
    std::printf("\nverify: %s\n", ok ? (configPath ? "the stream matches the config and passes the check"
                                                   : "the stream passes the check")
                                     : "the stream does not pass");
    return ok ? kExitOk : kExitFailed;
}

} // namespace avcconfig
