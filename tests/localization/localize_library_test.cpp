// SPDX-License-Identifier: MIT
// The built localization library through its two exported functions, as the module resolves them.

#include "qv_config_avc/gui_avclocalize.h"
#include "support/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the built localization library, resolves its two functions by name and checks what they
// give for several language identifiers. The library remembers the language between calls, so
// converted() sets it before each conversion. A null result means that there is no translation.
constexpr const char* kFormat =
    "Target bit rate of %.12g kbit/s is above the maximum bit rate of %.12g kbit/s.";

class LocalizeLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so the tests call the function
        // pointers unchecked.
        ASSERT_TRUE(library_.loaded()) << library_.error();
        setLanguage_ = library_.symbol<LocalizeSetLanguageFn>(QV_LOCALIZE_SET_LANGUAGE_SYMBOL);
        convert_ = library_.symbol<LocalizeConvertStrFn>(QV_LOCALIZE_CONVERT_STR_SYMBOL);
        ASSERT_NE(setLanguage_, nullptr);
        ASSERT_NE(convert_, nullptr);
    }

    std::string converted(int language, const char* format) const {
        setLanguage_(language);
        const char* text = convert_(format);
        // A std::string must not be built from a null pointer, so null gets a visible text of its
        // own.
        return text ? text : "(null)";
    }

    // The pointers below lead into this library and are valid only while it is loaded.
    qv::testing::SharedLibrary library_{QV_BIN_DIR "/" QV_LOCALIZE_LIBRARY_FILE};
    LocalizeSetLanguageFn setLanguage_ = nullptr;
    LocalizeConvertStrFn convert_ = nullptr;
};

TEST_F(LocalizeLibraryTest, TranslatesIntoTheLanguageLastSet) {
    EXPECT_EQ(converted(0x07, kFormat),
              "Die Zielbitrate von %.12g kbit/s liegt über der maximalen Bitrate von %.12g kbit/s.");
    EXPECT_EQ(converted(0x11, kFormat),
              "目標ビットレート %.12g kbit/s が最大ビットレート %.12g kbit/s を超えています。");
    // Only the primary language counts: Swiss German is German.
    EXPECT_EQ(converted(0x0807, kFormat),
              "Die Zielbitrate von %.12g kbit/s liegt über der maximalen Bitrate von %.12g kbit/s.");
}

TEST_F(LocalizeLibraryTest, GivesNullForOtherLanguagesUnknownFormatsAndNull) {
    EXPECT_EQ(converted(0x0C, kFormat), "(null)");
    EXPECT_EQ(converted(0x09, kFormat), "(null)");
    EXPECT_EQ(converted(0, kFormat), "(null)");
    // Only the final full stop is gone, which is enough: a format has to match in full.
    EXPECT_EQ(
        converted(0x07, "Target bit rate of %.12g kbit/s is above the maximum bit rate of %.12g kbit/s"),
        "(null)");
    EXPECT_EQ(converted(0x07, ""), "(null)");
    setLanguage_(0x07);
    EXPECT_EQ(convert_(nullptr), nullptr);
}

} // namespace
