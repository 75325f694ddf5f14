// SPDX-License-Identifier: MIT
// The encodings a config file's bytes may hold its text in: how each is found, and that the store reads
// each as the same lines and writes them back in the same bytes.

#include "settings/ConfigStore.h"
#include "settings/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::settings {
namespace {

using namespace std::string_literals;

// The UTF-16 bytes of an ASCII text, with the mark, as a system's own encoder writes them.
std::string asciiAsUtf16(const std::string& text, TextEncoding encoding) {
    std::string bytes(byteOrderMark(encoding));
    for (const char c : text)
        bytes += encoding == TextEncoding::Utf16LittleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

TEST(TextEncoding, IsFoundFromTheMarkAndTheNulBytes) {
    struct Case {
        std::string bytes;
        TextEncoding expected;
    };
    const Case cases[] = {
        {"", TextEncoding::Utf8},
        {"[AVC Settings]\n", TextEncoding::Utf8},
        {"caf\xE9 = 1\n", TextEncoding::Utf8}, // not UTF-8, but text: kept as its bytes
        {"\xEF\xBB\xBF", TextEncoding::Utf8WithMark},
        {"\xEF\xBB\xBF[AVC Settings]\n", TextEncoding::Utf8WithMark},
        {"\xFF\xFE", TextEncoding::Utf16LittleEndian},
        {"\xFF\xFE[\0A\0"s, TextEncoding::Utf16LittleEndian},
        {"\xFE\xFF\0[\0A"s, TextEncoding::Utf16BigEndian},
        {"\xFF\xFE[\0A"s, TextEncoding::NotText}, // an odd number of bytes is no UTF-16
        {"\xFF\xFE"
         "abc",
         TextEncoding::Utf8},
        {"[\0A\0"s, TextEncoding::NotText}, // UTF-16 without its mark
        {"a = 1\n\0\0\0\0"s, TextEncoding::NotText},
        {"\xEF\xBB\xBF"
         "a = 1\n\0"s,
         TextEncoding::NotText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectTextEncoding(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}

// Every 16-bit unit, lone surrogates and the pairs of both ends of the planes among them, decodes to a
// text that encodes to the same units again.
TEST(TextEncoding, Utf16DecodesToTextThatEncodesToTheSameUnits) {
    std::vector<char16_t> units;
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit)
        units.push_back(char16_t(unit));
    for (const char16_t pair :
         {u'\xD800', u'\xDC00', u'\xDBFF', u'\xDFFF', u'\xD800', u'\xDFFF', u'\xDBFF', u'\xDC00'})
        units.push_back(pair);
    units.push_back(u'\xD800'); // a high surrogate at the very end
    for (const TextEncoding encoding : {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        std::string bytes;
        for (const char16_t unit : units) {
            const char high = char(unit >> 8), low = char(unit & 0xFF);
            bytes +=
                encoding == TextEncoding::Utf16LittleEndian ? std::string{low, high} : std::string{high, low};
        }
        std::string text(decodedUtf16Capacity(bytes.size()), '\0');
        text.resize(decodeUtf16(bytes, encoding, text.data()));
        std::string again;
        appendUtf16(again, text, encoding);
        EXPECT_EQ(again, bytes);
    }
    std::string pair(decodedUtf16Capacity(4), '\0');
    pair.resize(decodeUtf16("\x3D\xD8\x00\xDE"s, TextEncoding::Utf16LittleEndian, pair.data()));
    EXPECT_EQ(pair, "\xF0\x9F\x98\x80"); // U+1F600
}

TEST(TextEncoding, BytesThatBeginNoUtf8SequenceEncodeAsReplacementCharacters) {
    std::string units;
    appendUtf16(units, "a\xC0\xAF\xE2\x82", TextEncoding::Utf16BigEndian);
    EXPECT_EQ(units, "\0a\xFF\xFD\xFF\xFD\xFF\xFD\xFF\xFD"s);
}

TEST(TextEncodingStore, AUtf8MarkIsSkippedOnReadingAndWrittenBackOnSaving) {
    ConfigStore store = ConfigStore::fromText("\xEF\xBB\xBF# comment\n[AVC Settings]\nprofile_id = 1\n");
    std::vector<ConfigLine> lines;
    store.forEachLine([&](const ConfigLine& line) { lines.push_back(line); });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].kind, kOtherLine);
    EXPECT_EQ(lines[0].name, "# comment");
    EXPECT_EQ(store.encoding(), TextEncoding::Utf8WithMark);

    ConfigStore header = ConfigStore::fromText("\xEF\xBB\xBF[AVC Settings]\nprofile_id = 1\n");
    EXPECT_EQ(header.find("AVC Settings", "profile_id"), "1");
    setConfigValue(header, "AVC Settings", "profile_id", "2");
    EXPECT_EQ(formatConfigText(header, true),
              "\xEF\xBB\xBF\n[AVC Settings]\nprofile_id                      = 2\n");
}

TEST(TextEncodingStore, Utf16ReadAsTextKeepsByteOrderAndLineBreaks) {
    for (const TextEncoding encoding : {TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        ConfigStore store =
            ConfigStore::fromText(asciiAsUtf16("[AVC Settings]\r\nprofile_id = 1\r\n", encoding));
        EXPECT_EQ(store.encoding(), encoding);
        EXPECT_EQ(store.lineBreak(), "\r\n");
        EXPECT_EQ(store.find("AVC Settings", "profile_id"), "1");
        setConfigValue(store, "AVC Settings", "level_id", "40");
        EXPECT_EQ(formatConfigText(store, true),
                  asciiAsUtf16("\r\n[AVC Settings]\r\nprofile_id                      = 1\r\nlevel_id        "
                               "                = 40\r\n",
                               encoding));
    }
}

// The writer ends every line with the file's own line break; only a file without one gets the system's.
TEST(TextEncodingStore, TheWriterKeepsTheFilesLineBreak) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"[s]\r\na=1\n", "\r\n[s]\r\na=1\r\nc=3\r\n"},
        {"[s]\ra=1\r\n", "\r[s]\ra=1\rc=3\r"},
        {"[s]\na=1\r\n", "\n[s]\na=1\nc=3\n"},
    };
    for (const Case& c : cases) {
        ConfigStore store = ConfigStore::fromText(c.text);
        setConfigValue(store, "s", "c", "3");
        EXPECT_EQ(formatConfigText(store, false), c.written) << c.text;
    }
    EXPECT_EQ(ConfigStore::fromText("a = 1").lineBreak(), platform::kTextLineBreak);
}

// What the writer drops before a file's first line (empty lines, blanks) may uncover the bytes of a mark;
// they then follow a line break, so that the file still reads as it did.
TEST(TextEncodingStore, AFileWithoutAMarkGainsNoneOnSaving) {
    auto linesOf = [](const ConfigStore& store) {
        std::vector<std::string> lines;
        store.forEachLine([&](const ConfigLine& line) {
            lines.push_back(std::to_string(line.kind) + "|" + std::string(line.name) + "|" +
                            std::string(line.value));
        });
        return lines;
    };
    for (const std::string& text :
         {"\n\xEF\xBB\xBF[AVC Settings]\n"s, "\r\n  \xFF\xFEx=1\r\n"s, "\n\n\xFE\xFF"s}) {
        const ConfigStore store = ConfigStore::fromText(text);
        const std::string written = formatConfigText(store, true);
        EXPECT_EQ(written.substr(0, store.lineBreak().size()), store.lineBreak());
        EXPECT_EQ(detectTextEncoding(written), TextEncoding::Utf8) << testing::PrintToString(written);
        EXPECT_EQ(linesOf(ConfigStore::fromText(written)), linesOf(store));
    }
}

} // namespace
} // namespace qv::settings
