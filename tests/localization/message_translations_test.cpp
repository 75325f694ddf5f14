// The localization library's table against the encoder library's formats and against printf: every
// translated format must read exactly the arguments of its original, in the same order.

#include "CheckRules.h"
#include "MessageTranslations.h"
#include "localization/PrintfConversions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using qv::localize::messageTranslations;
using qv::testing::printfConversions;

// Printed by the check's entry point itself, outside the rules table.
const std::set<std::string> kEntryPointMessages{"No settings to check."};

struct ParsedFormat {
    const char* format;
    std::vector<std::string> conversions;
};

TEST(PrintfConversionsTest, WritesOutEachConversionWhole) {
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
        const auto expected = printfConversions(row.original);
        EXPECT_EQ(printfConversions(row.german), expected);
        EXPECT_EQ(printfConversions(row.japanese), expected);
    }
}

TEST(MessageTranslationsTest, EveryFormIsWrittenAndDiffersFromTheOriginal) {
    for (const auto& row : messageTranslations()) {
        SCOPED_TRACE(row.original);
        EXPECT_STRNE(row.german, row.original);
        EXPECT_STRNE(row.japanese, row.original);
        EXPECT_STRNE(row.german, row.japanese);
    }
}

TEST(MessageTranslationsTest, CoversEveryFormatOfTheEncoderLibraryAndNothingElse) {
    std::set<std::string> encoderFormats(kEntryPointMessages);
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

} // namespace
