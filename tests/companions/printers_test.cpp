// SPDX-License-Identifier: MIT
// The resource callback and the printers, driven the way the encoder library uses them: functions looked
// up by name and called with printf-style formats.
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <ostream>
#include <string>

namespace {

using namespace qv::companions;

// The callback hands out every function as one general pointer type, so it is cast back to the
// printf-like type before the call. The name must be one that the callback knows, as the result is
// called straight away.
QvMessagePrinter printer(const char* name) {
    return reinterpret_cast<QvMessagePrinter>(resourceCallback(name));
}

// The collected texts and the bound localization function are shared by the whole process, so both
// are reset before and after each test.
class PrintersTest : public testing::Test {
protected:
    void SetUp() override {
        clearMessageTexts();
        bindLocalizeConvertStr(nullptr);
    }
    void TearDown() override { SetUp(); }
};

TEST(ResourceCallbackTest, HandsOutOnlyExactNames) {
    for (const char* known : {"malloc", "free", "err_printf", "prg_printf", "wrn_printf", "inf_printf"}) {
        EXPECT_NE(resourceCallback(known), nullptr) << known;
    }
    // Each of these is close to a known name: other case, a blank before or after, one letter
    // short, a bare suffix. A lookup that trims, ignores case or compares prefixes would let one
    // through.
    for (const char* unknown : {"Malloc", "malloc ", " malloc", "mallo", "ERR_PRINTF", "printf", ""}) {
        EXPECT_EQ(resourceCallback(unknown), nullptr) << '"' << unknown << '"';
    }
    EXPECT_EQ(resourceCallback(nullptr), nullptr);
}

TEST(ResourceCallbackTest, MemoryFunctionsAllocateAndRelease) {
    const auto allocate = reinterpret_cast<QvMallocFn>(resourceCallback("malloc"));
    const auto release = reinterpret_cast<QvFreeFn>(resourceCallback("free"));
    auto* block = static_cast<char*>(allocate(64));
    ASSERT_NE(block, nullptr);
    // Writes the last of the 64 bytes asked for, then releases the block through the matching
    // function from the same callback.
    block[63] = 'x';
    release(block);
}

TEST_F(PrintersTest, EachKindCollectsItsOwnMessagesWithLineBreaks) {
    printer("wrn_printf")("rate %d too high", 9000);
    printer("err_printf")("level %s not allowed", "5.2");
    printer("inf_printf")("%.1f fps", 25.0);
    printer("wrn_printf")("second");
    // The progress message must appear in none of the three texts, which is why the comparisons
    // below give each text in full.
    printer("prg_printf")("progress %d%%", 50);

    EXPECT_EQ(messageTexts().warnings, "rate 9000 too high\nsecond\n");
    EXPECT_EQ(messageTexts().errors, "level 5.2 not allowed\n");
    EXPECT_EQ(messageTexts().informations, "25.0 fps\n");

    clearMessageTexts();
    EXPECT_EQ(messageTexts().warnings, "");
    EXPECT_EQ(messageTexts().errors, "");
    EXPECT_EQ(messageTexts().informations, "");
}

// The argument contains directives of its own. If the finished text were used as a format once
// more, "%s" and "%n" would ask for arguments that were not passed.
TEST_F(PrintersTest, FormattedTextIsNeverFormattedAgain) {
    printer("err_printf")("%s", "100%s done %n");
    EXPECT_EQ(messageTexts().errors, "100%s done %n\n");
}

TEST_F(PrintersTest, UnformattableMessageGivesPlaceholder) {
#ifndef _WIN32
    // Outside a UTF-8 locale this wide character cannot be converted, so formatting fails. (The Windows C
    // runtime drops a character it cannot convert instead of failing, so there only a null format fails.)
    const wchar_t unconvertible[] = {static_cast<wchar_t>(0x10FFFF), L'\0'};
    printer("wrn_printf")("bad %ls", unconvertible);
    EXPECT_EQ(messageTexts().warnings, std::string(kUnformattableMessage) + "\n");
#endif
    // A null format must give the placeholder as well, with the usual line break after it.
    printer("inf_printf")(nullptr);
    EXPECT_EQ(messageTexts().informations, std::string(kUnformattableMessage) + "\n");
}

struct TruncationCase {
    const char* name;
    std::string message;
    std::string expected; // without the line break
};

void PrintTo(const TruncationCase& truncationCase, std::ostream* out) {
    *out << truncationCase.name;
}

// Combines the reset of PrintersTest with a row parameter, so each truncation row starts with
// empty texts.
class TruncationTest : public PrintersTest, public testing::WithParamInterface<TruncationCase> {};

// 542 bytes of text fit beside the line break and terminator in the 544-byte buffer.
const std::string kFilling(541, 'a');

// The limit is 542 bytes of text. 541 letters and a two-byte character make 543, so the character
// goes as a whole and 541 bytes stay. 540 letters and the same character make exactly 542, so it
// stays and only "zz" is cut. The three-byte and four-byte rows also come to 543 and lose the
// whole character.
INSTANTIATE_TEST_SUITE_P(
    Buffer, TruncationTest,
    testing::Values(
        TruncationCase{"FitsExactly", kFilling + "b", kFilling + "b"},
        TruncationCase{"AsciiCutAtBufferEnd", kFilling + "bcdef" + std::string(600, 'z'), kFilling + "b"},
        TruncationCase{"TwoByteCharacterNotSplit", kFilling + "\xC3\xA9", kFilling},
        TruncationCase{"ThreeByteCharacterNotSplit", kFilling.substr(1) + "\xE2\x82\xAC", kFilling.substr(1)},
        TruncationCase{"FourByteCharacterNotSplit", kFilling.substr(2) + "\xF0\x9F\x8E\xA5",
                       kFilling.substr(2)},
        TruncationCase{"WholeCharacterBeforeCutKept", kFilling.substr(1) + "\xC3\xA9" + "zz",
                       kFilling.substr(1) + "\xC3\xA9"}),
    [](const testing::TestParamInfo<TruncationCase>& row) { return row.param.name; });

TEST_P(TruncationTest, CutsAtCharacterBoundary) {
    printer("err_printf")("%s", GetParam().message.c_str());
    EXPECT_EQ(messageTexts().errors, GetParam().expected + "\n");
    // The longest stored text is 542 bytes and a line break, 543 in all: the buffer size less the
    // terminator, which size() does not count.
    EXPECT_LE(messageTexts().errors.size(), kMessageBufferSize - 1);
}

// Answers null for a format it does not know, which is how a localization function asks for the
// original to be used.
const char* translateKnownFormat(const char* format) {
    return std::string(format) == "bitrate %d exceeds %s" ? "Bitrate %d liegt über %s" : nullptr;
}

// Three messages cover three paths: a translated format, a null answer that falls back to the
// original, and no function bound. The format is translated before the arguments go in, so 50000
// lands in the translated text.
TEST_F(PrintersTest, BoundLocalizationTranslatesFormatsAndFallsBackOnNull) {
    bindLocalizeConvertStr(&translateKnownFormat);
    printer("err_printf")("bitrate %d exceeds %s", 50000, "the level");
    printer("err_printf")("untranslated %d", 7);
    bindLocalizeConvertStr(nullptr);
    printer("err_printf")("bitrate %d exceeds %s", 1, "x");

    EXPECT_EQ(messageTexts().errors,
              "Bitrate 50000 liegt über the level\nuntranslated 7\nbitrate 1 exceeds x\n");
}

} // namespace
