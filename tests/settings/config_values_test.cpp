// SPDX-License-Identifier: MIT
// Typed values between memory and the store: every value type, arrays and the number texts.

#include "settings/ConfigValues.h"
#include "settings/FieldMeanings.h"
#include "settings/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace qv::settings {
namespace {

constexpr std::string_view kSection = "S";

// The value text a save of one value of the given type writes.
template <typename T>
std::string savedText(std::string_view type, T value) {
    ConfigStore store;
    // The null at the end marks a single value; for an array a pointer to its count goes there.
    EXPECT_EQ(exchangeConfigValue(store, "save", kSection, "k", type, &value, nullptr), 0);
    return std::string(store.find(kSection, "k").value_or("<none>"));
}

// The value a load of text into a field of the given type stores, starting from a field of 0x5A bytes.
template <typename T>
T loadedValue(std::string_view type, const std::string& text) {
    ConfigStore store = ConfigStore::fromText("[S]\nk = " + text + "\n");
    T value;
    // The fill makes a load that writes nothing, or fewer bytes than the type has, show in the
    // result: an untouched int32_t would come back as 0x5A5A5A5A and not as 0.
    std::memset(&value, 0x5A, sizeof value);
    EXPECT_EQ(exchangeConfigValue(store, "load", kSection, "k", type, &value, nullptr), 0) << text;
    return value;
}

TEST(ConfigValueTypes, TheTableNamesEveryTypeWithItsSize) {
    // "str" has the size of a pointer and not of a text, since the field it stands for is a char
    // pointer.
    const std::pair<std::string_view, std::size_t> expected[] = {
        {"byte", 1},   {"uint8", 1}, {"int8", 1}, {"short", 2}, {"uint16", 2}, {"int16", 2},
        {"uint32", 4}, {"int32", 4}, {"int", 4},  {"int64", 8}, {"dbl", 8},    {"str", 8},
    };
    for (const auto& [name, size] : expected) {
        const ConfigValueType* type = findConfigValueType(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->elementSize, size) << name;
    }
    // Type names are matched with their case, unlike sections and keys.
    EXPECT_EQ(findConfigValueType("Int"), nullptr);
}

TEST(ConfigValueSave, WritesEachTypeInItsFormat) {
    EXPECT_EQ(savedText<uint8_t>("byte", 255), "255");
    EXPECT_EQ(savedText<int8_t>("int8", -128), "-128");
    EXPECT_EQ(savedText<int16_t>("short", -2), "-2");
    EXPECT_EQ(savedText<uint16_t>("uint16", 65535), "65535");
    EXPECT_EQ(savedText<uint32_t>("uint32", 4294967295u), "4294967295");
    EXPECT_EQ(savedText<int32_t>("int", std::numeric_limits<int32_t>::min()), "-2147483648");
    // The number is -(2^53 + 1), which a double cannot hold, so a detour through floating point
    // would change its last digit.
    EXPECT_EQ(savedText<int64_t>("int64", -9007199254740993), "-9007199254740993");
    EXPECT_EQ(savedText<double>("dbl", 25.0), "25.0000000000");
    EXPECT_EQ(savedText<double>("dbl", 23.976), "23.9760000000");
    EXPECT_EQ(savedText<double>("dbl", -0.5), "-0.5000000000");
    EXPECT_EQ(savedText<const char*>("str", "a text"), "a text");
    EXPECT_EQ(savedText<const char*>("str", nullptr), "");
    EXPECT_EQ(savedText<int32_t>("unknown", 5), "") << "an unknown type sets an empty value";
}

TEST(ConfigValueLoad, ReadsIntegerTextsAndCutsThemToTheFieldWidth) {
    // Numbers outside the range stop at its ends, and reading ends at the first character that
    // does not fit, so "-12abc" gives -12. A sign may stand before the prefix, as in " -0x10", or
    // after it, as in "0x-5".
    const std::pair<std::string, int32_t> intCases[] = {
        {"77", 77},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-12abc", -12},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"0x", 0},
        {"99999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999", std::numeric_limits<int32_t>::min()},
        {"\t 42", 42},
        // After the prefix the rest reads as any integer text: white space, a sign, then the digits.
        {"0x-5", -5},
        {"0X +1f", 31},
        {"0x\t+A", 10},
        {"0x- 1", 0},
        {" -0x10", -16},
    };
    for (const auto& [text, expected] : intCases)
        EXPECT_EQ(loadedValue<int32_t>("int", text), expected) << text;
    // Narrower fields keep the low bits of the number: 256 leaves 0 in a byte, -1 gives 255, and
    // 40000 in a short becomes 40000 - 65536 = -25536.
    EXPECT_EQ(loadedValue<uint8_t>("byte", "256"), 0);
    EXPECT_EQ(loadedValue<uint8_t>("byte", "-1"), 255);
    EXPECT_EQ(loadedValue<int16_t>("short", "40000"), -25536);
    // Every unsigned 32-bit value the writer produces reads back.
    EXPECT_EQ(loadedValue<uint32_t>("uint32", "4294967295"), 4294967295u);
    EXPECT_EQ(loadedValue<uint32_t>("uint32", "-1"), 4294967295u);
}

// The short way through the texts a save writes gives what the general rules give, and takes no other text.
TEST(ConfigValueLoad, PlainDecimalTextsReadAsByTheGeneralRules) {
    // The flag says whether the short way accepts the text. It takes 17 digits and refuses 18, so
    // what it accepts fits an int64_t with room to spare. Blanks, prefixes and stray characters
    // are refused too.
    const std::pair<std::string, bool> cases[] = {
        {"0", true},
        {"42", true},
        {"-5", true},
        {"+5", true},
        {"007", true},
        {"-0", true},
        {"4294967295", true},
        {"-2147483649", true},
        {"12345678901234567", true},
        {"123456789012345678", false},
        {"", false},
        {"-", false},
        {"+", false},
        {"0x10", false},
        {"1a", false},
        {" 1", false},
        {"1 ", false},
        {"--1", false},
    };
    for (const auto& [text, plain] : cases) {
        int64_t value = 0;
        ASSERT_EQ(readPlainDecimal(text, value), plain) << text;
        if (!plain)
            continue;
        // readPlainDecimal gives the number uncut, while parseIntegerText keeps it within the
        // range, hence the clamp: 4294967295 becomes 2147483647 on both sides for the first range.
        // The second range is wide enough to leave the accepted numbers as they are.
        for (const auto& [minimum, maximum] : {std::pair<int64_t, int64_t>{INT32_MIN, INT32_MAX},
                                               std::pair<int64_t, int64_t>{INT64_MIN / 2, INT64_MAX / 2}})
            EXPECT_EQ(std::clamp(value, minimum, maximum), parseIntegerText(text, minimum, maximum)) << text;
    }
}

TEST(ConfigValueLoad, ReadsInt64TextsWithTheirSign) {
    // "1A" gives 1 * 10 + 10 = 20: for this type a letter counts with its hexadecimal worth even
    // without the prefix, whereas the int rules stop at it.
    const std::pair<std::string, int64_t> cases[] = {
        {"-9007199254740993", -9007199254740993},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"0x10", 16},
        {"0xff", 255},
        {"1A", 20},
        {"0x", 0},
        {"12 34", 12},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(loadedValue<int64_t>("int64", text), expected) << text;
}

TEST(ConfigValueLoad, ReadsFloatingPointTexts) {
    const std::pair<std::string, double> cases[] = {
        {"23.976", 23.976},
        {"25.0000000000", 25.0},
        {"-1e3", -1000.0},
        {".5x", 0.5},
        {"abc", 0.0},
        {"", 0.0},
        {"--1", 0.0},
        {"1e999", HUGE_VAL},
        {"-1e999", -HUGE_VAL},
        {"1e-999", 0.0},
        // A sign without a number is no number either: 0.0, which a save writes without a minus.
        {"-", 0.0},
        {" -x", 0.0},
        {"-0", -0.0},
    };
    for (const auto& [text, expected] : cases) {
        const double loaded = loadedValue<double>("dbl", text);
        EXPECT_EQ(loaded, expected) << text;
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own: "-0" keeps its minus,
        // a "-" alone does not.
        EXPECT_EQ(std::signbit(loaded), std::signbit(expected)) << text;
    }
}

TEST(ConfigValueLoad, CopiesTextsIntoMemoryTheCallerFrees) {
    ConfigStore store = ConfigStore::fromText("[S]\nk = kept text\n");
    char* text = nullptr;
    ASSERT_EQ(exchangeConfigValue(store, "load", kSection, "k", "str", &text, nullptr), 0);
    // Releasing the store before the text is read shows that the pointer does not lead into the
    // store. The copy is given back with std::free, so a load has to allocate it with malloc or a
    // relative of it, not with new.
    releaseConfigStore(store);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "kept text");
    std::free(text);
}

TEST(ConfigValueLoad, MissingKeysAndUnknownModesLeaveTheFieldAlone) {
    ConfigStore store = ConfigStore::fromText("[S]\nk = 5\n");
    int32_t value = 9;
    // The result 1 means that nothing was exchanged, here for a missing key and for modes spelled
    // in another case. An unknown type or a null field still returns 0, and the field stays 9
    // throughout.
    EXPECT_EQ(exchangeConfigValue(store, "load", kSection, "missing", "int", &value, nullptr), 1);
    EXPECT_EQ(exchangeConfigValue(store, "Load", kSection, "k", "int", &value, nullptr), 1);
    EXPECT_EQ(exchangeConfigValue(store, "SAVE", kSection, "k", "int", &value, nullptr), 1);
    EXPECT_EQ(exchangeConfigValue(store, "load", kSection, "k", "unknown", &value, nullptr), 0);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(exchangeConfigValue(store, "load", kSection, "k", "int", nullptr, nullptr), 0);
    // The refused "SAVE" had a 9 to write, so the 5 shows that nothing reached the store.
    EXPECT_EQ(store.find(kSection, "k"), "5");
}

struct ArrayLoadCase {
    std::string text;
    int capacity;
    int expectedCount;
    std::vector<uint8_t> expected; // the whole field afterwards, starting from 0xEE bytes
};

TEST(ConfigValueLoad, ReadsBraceListsUpToTheCountGiven) {
    // Empty elements are skipped, and reading stops at the closing brace, at the end of the text
    // or when the field is full. Without an opening brace there are no elements. In the last case
    // 300 is stored as 300 - 256 = 44 and -2 as 254.
    const ArrayLoadCase cases[] = {
        {"{0x10, 20,30}", 4, 3, {16, 20, 30, 0xEE}},
        {"{1,2,3,4,5}", 3, 3, {1, 2, 3, 0xEE}},
        {"{ , 7,,, 8 }", 4, 2, {7, 8, 0xEE, 0xEE}},
        {"{1,2} 3,4", 4, 2, {1, 2, 0xEE, 0xEE}},
        {"{1,2", 4, 2, {1, 2, 0xEE, 0xEE}},
        {"{}", 4, 0, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"1,2,3", 4, 0, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"{1,2}", 0, 0, {0xEE, 0xEE, 0xEE, 0xEE}},
        // Elements other than plain digits read by the integer rules.
        {"{12abc,-1, 000000000000000000000007,+3}", 4, 4, {12, 255, 7, 3}},
        {"{300,0x-2}", 4, 2, {44, 254, 0xEE, 0xEE}},
    };
    for (const ArrayLoadCase& c : cases) {
        ConfigStore store = ConfigStore::fromText("[S]\nlist = " + c.text + "\n");
        std::vector<uint8_t> field(4, 0xEE);
        // The count goes in as the room in the field and comes back as the number of elements
        // read, so it has to be set again before another load.
        int count = c.capacity;
        EXPECT_EQ(exchangeConfigValue(store, "load", kSection, "list", "byte", field.data(), &count), 0);
        EXPECT_EQ(count, c.expectedCount) << c.text;
        EXPECT_EQ(field, c.expected) << c.text;
    }
}

TEST(ConfigValueSave, WritesArraysWithoutSpaces) {
    ConfigStore store;
    int32_t ints[] = {1, -2, 3, 4};
    uint16_t shorts[] = {1, 2, 3};
    int count = 4;
    exchangeConfigValue(store, "save", kSection, "ints", "int", ints, &count);
    count = 3;
    exchangeConfigValue(store, "save", kSection, "shorts", "uint16", shorts, &count);
    EXPECT_EQ(store.find(kSection, "ints"), "{1,-2,3,4}");
    EXPECT_EQ(store.find(kSection, "shorts"), "{1,2,3}");
    // Nothing is set for an empty count, a null field or an unknown type.
    count = 0;
    exchangeConfigValue(store, "save", kSection, "none1", "int", ints, &count);
    count = 2;
    exchangeConfigValue(store, "save", kSection, "none2", "int", nullptr, &count);
    // For an array an unknown type sets no key at all, while for a single value it sets an empty
    // one.
    exchangeConfigValue(store, "save", kSection, "none3", "unknown", ints, &count);
    for (const char* key : {"none1", "none2", "none3"})
        EXPECT_EQ(store.find(kSection, key), std::nullopt) << key;
}

TEST(ConfigValueSave, AWrittenSixtyFourEntryListReadsBackIntact) {
    // The values run from 200 to 255, three digits each, so the list's text has 192 digits, 63
    // commas and 2 braces, 257 characters in all.
    uint8_t list[64];
    for (int i = 0; i < 64; ++i)
        list[i] = uint8_t(200 + i % 56);
    ConfigStore store;
    int count = 64;
    exchangeConfigValue(store, "save", kSection, "intra_y_8x8_scaling_list[16]", "byte", list, &count);
    ConfigStore reread = ConfigStore::fromText(formatConfigText(store, true));
    uint8_t loaded[64] = {};
    count = 64;
    EXPECT_EQ(
        exchangeConfigValue(reread, "load", kSection, "intra_y_8x8_scaling_list[16]", "byte", loaded, &count),
        0);
    EXPECT_EQ(count, 64);
    EXPECT_EQ(std::memcmp(list, loaded, sizeof list), 0);
}

// Hosts run with the user's locale, where printf and strtod use a decimal comma.
TEST(ConfigValueLocale, NumbersAreTheSameUnderAGermanLocale) {
    // A later setlocale call may overwrite the text behind the returned pointer, so the name is
    // copied for the way back.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian package locales-all)";
    }
    const std::string saved = savedText<double>("dbl", 25.0);
    const double loaded = loadedValue<double>("dbl", "23.976");
    // The locale belongs to the whole process, so it is set back before the checks and later tests
    // do not inherit it.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(saved, "25.0000000000");
    EXPECT_EQ(loaded, 23.976);
}

// The texts shown beside values and in the presets' descriptions, inside a host whose toolkit took the
// user's locale.
TEST(ConfigValueLocale, ShortDecimalsKeepTheirPointUnderAGermanLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian package locales-all)";
    }
    // The second argument is the most decimals to show, and zeros at the end are left out: 29.97
    // stays "29.97" with three allowed, and 25.0 becomes "25" without a point.
    const std::string rate = shortDecimal(29.97, 3);
    const std::string whole = shortDecimal(25.0, 6);
    const std::string bitRate = bitRateText(1'500'000);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(rate, "29.97");
    EXPECT_EQ(whole, "25");
    EXPECT_EQ(bitRate, "1.5 Mbit/s");
}

} // namespace
} // namespace qv::settings
