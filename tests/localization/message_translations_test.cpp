// SPDX-License-Identifier: MIT
// The localization library's table against the encoder library's formats and against printf: every
// translated format must read exactly the arguments of its original, in the same order. And since only
// formats are translated, the encoder's text arguments must be names, never English words: profiles,
// levels, delivery formats, and chroma formats and entropy codings as the dialog's lists show them.

#include "CheckRules.h"
#include "MessageTranslations.h"
#include "Presets.h"
#include "localization/PrintfConversions.h"
#include "settings/VideoTypes.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using qv::localize::messageTranslations;
using qv::testing::printfConversions;

// Holds the table of translated messages against the encoder's formats, with printfConversions()
// as the measure for the arguments a format reads. One test pins that function itself; others
// compare the forms of each row and match the table with the encoder's rules in both directions.
// The last runs the encoder over many changed presets with printers that collect the text
// arguments, and accepts known names only. Those printers are plain functions without a context of
// their own, so they find their list through a pointer at namespace level.
struct ParsedFormat {
    const char* format;
    std::vector<std::string> conversions;
};

TEST(PrintfConversionsTest, WritesOutEachConversionWhole) {
    // Conversions are compared as text, so "%ld" and "%d" differ, as they read arguments of
    // different types. A "*" stays in the text because it reads an argument too.
    const ParsedFormat cases[] = {
        {"no conversions, 100%% sure", {}},
        {"%d x %d at %.3f fps", {"%d", "%d", "%.3f"}},
        {"%-08.3lf|%+5d|%#x|%ld|%lld|%zu|%hhd", {"%-08.3lf", "%+5d", "%#x", "%ld", "%lld", "%zu", "%hhd"}},
        {"%*d and %.*s", {"%*d", "%.*s"}},
        {"%2$s %1$d", {"%2$s", "%1$d"}},
        {"%%%s%%", {"%s"}},
        {"cut off at %.2", {"%.2"}},
    };
    for (const auto& [format, conversions] : cases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(printfConversions(format), conversions);
    }
}

TEST(MessageTranslationsTest, EveryFormReadsTheOriginalsArgumentsInOrder) {
    for (const auto& row : messageTranslations()) {
        SCOPED_TRACE(row.original);
        // The arguments are passed in the original's order whatever the language. If a translation
        // swapped "%d" and "%s", printf would take a number for a pointer. Reordering with "%2$s"
        // fails here as well, since its text differs from "%s".
        const auto expected = printfConversions(row.original);
        EXPECT_EQ(printfConversions(row.german), expected);
        EXPECT_EQ(printfConversions(row.japanese), expected);
    }
}

TEST(MessageTranslationsTest, EveryFormIsWrittenAndDiffersFromTheOriginal) {
    for (const auto& row : messageTranslations()) {
        SCOPED_TRACE(row.original);
        // EXPECT_STRNE compares characters, not addresses, so a form copied from the original or
        // from the other language fails.
        EXPECT_STRNE(row.german, row.original);
        EXPECT_STRNE(row.japanese, row.original);
        EXPECT_STRNE(row.german, row.japanese);
    }
}

TEST(MessageTranslationsTest, CoversEveryFormatOfTheEncoderLibraryAndNothingElse) {
    // A set, because a format that several rules share needs one translation only. In the table
    // each original may stand once, which the result of insert() checks.
    std::set<std::string> encoderFormats;
    for (const auto& rule : qv::encoder::checkRules())
        encoderFormats.insert(rule.format);

    std::set<std::string> translated;
    for (const auto& row : messageTranslations())
        EXPECT_TRUE(translated.insert(row.original).second) << "twice: " << row.original;

    for (const auto& format : encoderFormats)
        EXPECT_TRUE(translated.contains(format)) << "not translated: " << format;
    for (const auto& original : translated)
        EXPECT_TRUE(encoderFormats.contains(original)) << "no such format: " << original;
}

// Every %s argument a printer receives, read off the format as printf would.
std::vector<std::string>* textArguments = nullptr;

// A va_list can only be walked by reading each argument with its own type, so numbers are read and
// dropped to reach the texts behind them.
void collectTextArguments(const char* format, ...) {
    va_list args;
    va_start(args, format);
    for (const auto& conversion : printfConversions(format)) {
        // The last character picks the type; a float arrives as a double in a variadic call. The
        // default reads one int, so the walk relies on formats without "*" widths or longer
        // integers.
        switch (conversion.back()) {
        case 's':
            // The text is copied, so it does not matter how long the encoder keeps its own.
            textArguments->emplace_back(va_arg(args, const char*));
            break;
        case 'f':
        case 'g':
            va_arg(args, double);
            break;
        default:
            va_arg(args, int);
        }
    }
    va_end(args);
}

TEST(EncoderMessagesTest, TextArgumentsAreNamesOnly) {
    // Profiles, levels and delivery formats come from the encoder's tables, so a new one there is
    // accepted without a change here.
    std::set<std::string> names{"4:0:0", "4:2:0", "4:2:2", "4:4:4", "CAVLC", "CABAC"};
    for (const auto& profile : qv::encoder::profiles())
        names.insert(profile.name);
    for (const auto& level : qv::encoder::levels())
        names.insert(level.name);
    for (const auto& type : qv::settings::kVideoTypes)
        if (const auto* format = qv::encoder::findFormat(type.id))
            names.insert(format->name);

    // Changes that lead to the messages with text arguments, each on every preset.
    using R = AVCEncoderSettings&;
    // The first change does nothing, so the presets are also checked as they are. Taking the
    // entropy coding mode from 1 turns 0 into 1 and 1 into 0, which changes it whichever value the
    // preset has.
    const std::vector<std::function<void(R)>> changes{
        [](R) {},
        [](R r) { r.interlace_mode = 0; },
        [](R r) { r.interlace_mode = 1; },
        [](R r) { r.interlace_mode = 2; },
        [](R r) { r.bit_rate_mode = 0; },
        [](R r) { r.bit_rate_mode = 1; },
        [](R r) { r.bit_rate_mode = 2; },
        [](R r) { r.bit_rate_mode = 3; },
        [](R r) { r.bit_rate_mode = 9; },
        [](R r) { r.profile_id = 0; },
        [](R r) { r.profile_id = 99; },
        [](R r) { r.level_id = 10; },
        [](R r) { r.level_id = 99; },
        [](R r) { r.def_vertical_size += 1; },
        [](R r) { r.bit_rate_buffer_size = 0; },
        [](R r) { r.max_bit_rate = r.bit_rate = 900000000; },
        [](R r) { r.frame_rate = 12; },
        [](R r) { r.chroma_format = 3; },
        [](R r) { r.entropy_coding_mode = 1 - r.entropy_coding_mode; },
        [](R r) {
            r.def_horizontal_size = 4096;
            r.def_vertical_size = 2304;
            r.num_reference_frames = 6;
        },
        [](R r) {
            r.frame_rate = 240;
            r.num_units_in_tick = 0;
        },
    };
    std::vector<std::string> collected;
    // Has to be set before the encoder runs, as the collector uses the pointer unchecked.
    textArguments = &collected;
    // The same collector takes all three places, so no kind of message escapes the check.
    const qv::encoder::Printers printers{&collectTextArguments, &collectTextArguments, &collectTextArguments};
    for (const auto& type : qv::settings::kVideoTypes)
        for (const bool pal : {true, false})
            for (const auto& change : changes) {
                // A fresh record for each change keeps the changes from adding up.
                AVCEncoderSettings record{};
                qv::encoder::fillDefaults(record, type.id, pal);
                change(record);
                qv::encoder::checkSettings(&record, printers);
            }
    // The list is local to this test; no pointer to it may remain.
    textArguments = nullptr;

    // Without this, an encoder that printed no text at all would pass the loop below.
    EXPECT_FALSE(collected.empty());
    for (const auto& argument : collected)
        EXPECT_TRUE(names.contains(argument)) << "not a name: \"" << argument << "\"";
}

} // namespace
