// SPDX-License-Identifier: MIT
// The config store on its own: line classification, lookups, changes and the writer's formats.

#include "settings/ConfigStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv::settings {
namespace {

// What the writer makes of the store, with the system's line breaks as LF.
std::string writtenText(const ConfigStore& store, bool aligned) {
    // The flag picks the form of an entry. Aligned pads the key to 31 columns and adds " = ", so
    // the equals sign of a short key stands at offset 32; compact writes key=value without blanks.
    return testing::withLfLineBreaks(formatConfigText(store, aligned));
}

// Collects the lines in the order of the store's walk, so that a test can index them and compare
// two stores line by line.
std::vector<ConfigLine> linesOf(const ConfigStore& store) {
    std::vector<ConfigLine> lines;
    store.forEachLine([&](const ConfigLine& line) { lines.push_back(line); });
    return lines;
}

// The parts expected of the line. A kOtherLine carries its whole text in name and leaves the other
// two empty; a section line has the section's name there and no value.
struct ClassifyCase {
    std::string line;
    ConfigLineKind kind;
    std::string name, value, comment;
};

// A leading bracket is not enough for a section: "[unclosed" is one, with the rest of the line as
// its name, hash sign included, while "[]" is an entry with the key "[]" and a lone "[" is an
// other line. A blank in front counts too: "= starts with equals" is an other line, but "   = 5"
// is an entry with an empty key.
TEST(ConfigStoreRead, ClassifiesEachLineByTheFirstRuleThatMatches) {
    // Keys end at the first blank, so "frame rate = 5" has the key "frame". Values lose the spaces
    // around them but keep their tabs. A hash sign ahead of the equals sign wins: "k       #c = 1"
    // has an empty value and the comment "c = 1".
    const ClassifyCase cases[] = {
        {"[AVC Settings] # main", kSectionLine, "AVC Settings", "", " main"},
        {"[AVC Settings] dropped text #c", kSectionLine, "AVC Settings", "", "c"},
        {"[unclosed # not a comment", kSectionLine, "unclosed # not a comment", "", ""},
        {"[]", kEntryLine, "[]", "", ""},
        {"profile_id = 77 # note", kEntryLine, "profile_id", "77", " note"},
        {"  key\t=  a b  ", kEntryLine, "key", "a b", ""},
        {"key =\tvalue\t", kEntryLine, "key", "\tvalue\t", ""},
        {"frame rate = 5", kEntryLine, "frame", "5", ""},
        {"abc", kEntryLine, "abc", "", ""},
        {"   = 5", kEntryLine, "", "5", ""},
        // Comments after an empty value or without "=" are kept too, so a save does not drop them.
        {"key =# empty value", kEntryLine, "key", "", " empty value"},
        {"abc # no equals", kEntryLine, "abc", "", " no equals"},
        // Between the key and "=" the writer's padding; other text there is passed over.
        {"key          x   = 1", kEntryLine, "key", "1", ""},
        {"key            ", kEntryLine, "key", "", ""},
        {"k       #c = 1", kEntryLine, "k", "", "c = 1"},
        {"key = 123456789012345 # long", kEntryLine, "key", "123456789012345", " long"},
        {"key = {1, 2, 3, 4, 5, 6, 7, 8, 9}   #", kEntryLine, "key", "{1, 2, 3, 4, 5, 6, 7, 8, 9}", ""},
        {"[", kOtherLine, "[", "", ""},
        {"# a comment", kOtherLine, "# a comment", "", ""},
        {"= starts with equals", kOtherLine, "= starts with equals", "", ""},
    };
    for (const ClassifyCase& c : cases) {
        // Goes through a whole store rather than parseConfigLine, so the splitting of the text and
        // the walk are tested along with the classification. The break added here must not make a
        // second line; the size check ends the test before lines[0] is read if there is not
        // exactly one.
        ConfigStore store = ConfigStore::fromText(c.line + "\n");
        const auto lines = linesOf(store);
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].kind, c.kind) << c.line;
        EXPECT_EQ(lines[0].name, c.name) << c.line;
        EXPECT_EQ(lines[0].value, c.value) << c.line;
        EXPECT_EQ(lines[0].comment, c.comment) << c.line;
    }
}

TEST(ConfigStoreRead, SplitsAtEveryKindOfLineBreakAndDropsEmptyLines) {
    // The pair \r\n is one break, and so is a lone \r. After c=3 come \n, \n, \r\n and \r with
    // nothing between them, which add no lines, and d=4 counts although no break ends it. That
    // makes four lines.
    ConfigStore store = ConfigStore::fromText("a=1\r\nb=2\rc=3\n\n\r\n\rd=4");
    const auto lines = linesOf(store);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].name, "b");
    EXPECT_EQ(lines[2].value, "3");
    EXPECT_EQ(lines[3].value, "4");
}

TEST(ConfigStoreRead, AFileWithoutLinesIsThePlaceholderLine) {
    for (const std::string text : {"", "\n\n\r\n"}) {
        const auto lines = linesOf(ConfigStore::fromText(text));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].kind, kOtherLine);
        EXPECT_EQ(lines[0].name, "# config file");
    }
    // A missing file gives the same one-line store as an empty text, so a caller can go on with
    // it; fileState is where the failure shows.
    ConfigStore missing = readConfigFile("/nonexistent-folder/none.cfg");
    EXPECT_EQ(missing.lineCount(), 1u);
    EXPECT_EQ(missing.fileState(), FileReadResult::Missing);
}

TEST(ConfigStoreRead, LongLinesAndPartsAreReadWhole) {
    // None of the parts would fit a 256-byte buffer, and the line they form has more than 3000
    // characters.
    const std::string longKey(300, 'k'), longValue(2000, '7'), longComment(700, 'c');
    ConfigStore store =
        ConfigStore::fromText("[s]\n" + longKey + " = " + longValue + " #" + longComment + "\nshort = 1\n");
    EXPECT_EQ(store.find("s", longKey), longValue);
    // A cut at a fixed length would have turned the tail of the long line into another key.
    EXPECT_EQ(store.find("s", "short"), "1");
    // The beginning of a stored key is no match for it: 255 of the 300 letters find nothing,
    // because names are compared over their full length.
    EXPECT_EQ(store.find("s", std::string(255, 'k')), std::nullopt);
    // The long key is past the padded columns, so a single blank stands before its equals sign,
    // while "short" gets 27 blanks to bring the sign to offset 32. The empty line before a header
    // is written even when the section comes first.
    EXPECT_EQ(writtenText(store, true), "\n[s]\n" + longKey + " = " + longValue + " #" + longComment +
                                            "\nshort                           = 1\n");
}

TEST(ConfigStoreRead, NulAndInvalidBytesAreOrdinaryCharacters) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes, where a plain literal converted to a string would end at
    // the first one. The second key is the bytes C3 28, which are not valid UTF-8 and must still
    // come back byte for byte.
    const std::string text = "[s]\nkey = a\0b\xff\xfe # c\0d\n\xc3\x28=\x80\n"s;
    ConfigStore store = ConfigStore::fromText(text);
    // The length has to be given, since a view made from the pointer alone would stop at the NUL
    // after "a".
    EXPECT_EQ(store.find("s", "key"), std::string_view("a\0b\xff\xfe", 5));
    EXPECT_EQ(store.find("s", "\xc3\x28"), "\x80");
    EXPECT_EQ(writtenText(store, false), "\n[s]\nkey=a\0b\xff\xfe # c\0d\n\xc3\x28=\x80\n"s);
}

struct LineCountCase {
    std::string text;
    std::size_t lines;
    std::size_t linesAfterSet; // after setting "k" in section "s"
};

TEST(ConfigStoreRead, CountsLinesTheSameBeforeAndAfterTheFirstChange) {
    // Setting a key adds two lines when the section is missing, one when just the key is, and none
    // when both are there. So "a\nb" goes from 2 to 4, "[s]\nx" from 2 to 3, and the last case
    // stays at 3. The placeholder line is kept and counted: an empty text goes from 1 to 3.
    const LineCountCase cases[] = {
        {"", 1, 3},
        {"\r\n\n", 1, 3},
        {"a=1", 1, 3},
        {"\r\n\ra = 1\r\r", 1, 3},
        {"a\nb", 2, 4},
        {"[s]\nx", 2, 3},
        {"[s]\r\nk=v\rx\n\n", 3, 3},
    };
    for (const LineCountCase& c : cases) {
        ConfigStore store = ConfigStore::fromText(c.text);
        // Asked before any change, the count has to come from the text; after the set it has to
        // take in the new lines. holdsOneLine is a question of its own and must agree with the
        // count at both moments.
        EXPECT_EQ(store.lineCount(), c.lines) << c.text;
        EXPECT_EQ(store.holdsOneLine(), c.lines == 1) << c.text;
        setConfigValue(store, "s", "k", "v");
        EXPECT_EQ(store.lineCount(), c.linesAfterSet) << c.text;
        EXPECT_EQ(store.holdsOneLine(), c.linesAfterSet == 1) << c.text;
    }
}

struct IndexCase {
    std::string text;
    std::vector<std::pair<std::string, std::optional<std::string>>> found; // key in section "S", value
};

// A lookup before any change indexes the file's text; a change then makes the line records. Both must
// name the same lines, or the change lands on the wrong one.
TEST(ConfigStoreFind, AnIndexOfTheTextNamesTheLinesTheRecordsGet) {
    // In the second text b and c stand in a later run of the section, and [T] has a b of its own
    // that must not be taken. In the third, "[S" without its closing bracket opens section S
    // again, so b is found there, and "A = 2" in the last run stays hidden behind the first a.
    const IndexCase cases[] = {
        {"[S]\na = 1\nb = 2\n", {{"a", "1"}, {"b", "2"}, {"c", std::nullopt}}},
        {"\n\n# head\r\n\r\n[s]\r\ra = 1\r\n\n[T]\rb = t\r[S]\nb = 2\n\nc = 3",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"a = out\n[]\n[S] # c\n[\n[] = 5\n= odd\n# note\na = 1 # x\n[S\nb = other\n[s]\nA = 2\n",
         {{"a", "1"}, {"[]", "5"}, {"b", "other"}}},
        {"[S]\n[S]\na = 1\n[s]\na = 2", {{"a", "1"}}},
        {"[T]\na = 1\n", {{"a", std::nullopt}}},
    };
    for (const IndexCase& c : cases) {
        // One store is searched before its first change, the other is changed straight away.
        ConfigStore fromText = ConfigStore::fromText(c.text);
        ConfigStore fromRecords = ConfigStore::fromText(c.text);
        for (const auto& [key, value] : c.found)
            EXPECT_EQ(fromText.find("S", key), value) << c.text << " / " << key;
        // Both stores get the same sets in the same order. A key that was found in a later run is
        // added to the first one, and "added" goes to that run's end, so a wrong line number from
        // the index would show as a difference between the two written texts.
        for (ConfigStore* store : {&fromText, &fromRecords}) {
            for (const auto& [key, value] : c.found)
                setConfigValue(*store, "S", key, key + "-new");
            setConfigValue(*store, "S", "added", "1");
        }
        EXPECT_EQ(formatConfigText(fromText, true), formatConfigText(fromRecords, true)) << c.text;
        for (const auto& [key, value] : c.found)
            EXPECT_EQ(findConfigValue(fromText, "S", key), key + "-new") << c.text << " / " << key;
    }
}

// A load's walk over its keys in the file's order must answer as single lookups do, whatever the file's
// order, case, runs of the section and forms of entries.
TEST(ConfigStoreFind, KeysLookedUpTogetherAnswerAsSingleLookups) {
    const std::string keys[] = {"a", "b", "c[2]", "d"};
    const std::string texts[] = {
        "[S]\na = 1\nb = 2\nc[2] = 3\nd = 4\n",
        "[S]\na = 1\nb = 2\n",
        "[S]\nb = 2\na = 1\nd = 4\n",
        "[S]\na = 1\nc[2] = 3\nd = 4\n",
        "[s]\nA = 1\n# note\nB = 2\n[T]\nc[2] = t\n[S]\nC[2] = 3\nd = 4\n",
        "[S]\na = 1\na = 2\nb = 3\n",
        "[S]\na = 1\nb = 2\n[S]\nb = 9\nc[2] = 3\nd = 4\n",
        "a = out\n[T]\na = t\n[S] # c\n  a = 1\nb=2\nc[2] # no value\nd\n",
        "[S]\n[ = x\n[]a = 1\na = 2\n",
        "[S]\nab = 1\na = 2\nb#x = 3\nc[2]x = 4\nc = 5\n",
        "[T]\na = 1\n",
        "",
        // Aligned as a save writes them, and near that.
        "[S]\na" + std::string(30, ' ') + " = 1\nb" + std::string(30, ' ') + " =  2\nc[2]" +
            std::string(27, ' ') + " = 3 # c\nd" + std::string(29, ' ') + " = 4\n",
    };
    // An AlignedKey brings the key's aligned line start made ahead, which findEach accepts in
    // place of a plain string. The second walk below uses these and must report the same values as
    // the first.
    const AlignedKey alignedKeys[] = {AlignedKey(keys[0]), AlignedKey(keys[1]), AlignedKey(keys[2]),
                                      AlignedKey(keys[3])};
    for (const std::string& text : texts) {
        // The walk starts from three states of a store: untouched, after a look-up, and after a
        // change in section T, which leaves the entries of S as they are. The store named single
        // is kept for plain find calls and serves as the reference.
        ConfigStore walked = ConfigStore::fromText(text);
        ConfigStore single = ConfigStore::fromText(text);
        ConfigStore indexedFirst = ConfigStore::fromText(text);
        indexedFirst.find("s", "x");
        ConfigStore changedFirst = ConfigStore::fromText(text);
        changedFirst.set("T", "x", "1");
        for (ConfigStore* store : {&walked, &indexedFirst, &changedFirst}) {
            // A list for each key rather than one slot, so that a key reported twice shows up: "a
            // = 1" followed by "a = 2" must give just "1".
            std::vector<std::vector<std::string>> found(std::size(keys));
            std::vector<std::vector<std::string>> foundAligned(std::size(keys));
            // Leads from a key back to its row, whatever its case. A key outside the list gives
            // std::size(keys), here 4, which is one past the last row.
            auto rowOf = [&](std::string_view key) {
                return std::size_t(
                    std::find_if(std::begin(keys), std::end(keys),
                                 [&](const std::string& k) { return equalIgnoringCase(k, key); }) -
                    std::begin(keys));
            };
            // The template argument is the number of rows. The first callback gives the key of a
            // row, rowOf goes the other way, and the last one receives a row with its value. A
            // missing key gets no call, which is why an empty list is expected for it below.
            store->findEach<std::size(keys)>(
                "S", [&](std::size_t i) { return keys[i]; }, rowOf,
                [&](std::size_t i, std::string_view value) { found[i].emplace_back(value); });
            store->findEach<std::size(keys)>(
                "S", [&](std::size_t i) -> const AlignedKey& { return alignedKeys[i]; }, rowOf,
                [&](std::size_t i, std::string_view value) { foundAligned[i].emplace_back(value); });
            for (std::size_t i = 0; i < std::size(keys); ++i) {
                const std::optional<std::string_view> expected = single.find("S", keys[i]);
                EXPECT_EQ(found[i], expected ? std::vector<std::string>{std::string(*expected)}
                                             : std::vector<std::string>{})
                    << text << " / " << keys[i];
                EXPECT_EQ(foundAligned[i], found[i]) << text << " / " << keys[i];
            }
        }
    }
}

// A line split where it stands in a text has the parts of the general split of the line alone, and ends
// where its line break is, whatever key it is taken for and whatever follows it.
TEST(ConfigStoreRead, ALineSplitInItsTextMatchesTheGeneralSplit) {
    // The lines differ in small ways around the key. "keyx" and "Key" must not pass for "key"; 28
    // blanks after the three letters fill the 31 columns, while 27 leave them one short; the last
    // two have the right padding but no " = " behind it.
    const std::string lines[] = {
        "key = 1", "key=1 #c", "key", "key # c", "keyx = 1", "Key = 1", "  key = 1", "key\t= 1", "key[1] = 2",
        "# key = 1", "[key]", "[key] junk # c", "[", "[]key = 1", "=key", "key        junk    = 5 # c",
        "key=", "key =  # c", "key = a\tb\v#\tc\f", "key                                = {1,2} #",
        "key                            = {6,13,13,20,20,20,28,28,28,28,32,32} # x#y",
        "key                                                   ",
        // The aligned forms, as a save writes the key, and near them.
        "key" + std::string(28, ' ') + " = 1", "key" + std::string(28, ' ') + " = {1,2}\t",
        "key" + std::string(28, ' ') + " =  1", "key" + std::string(28, ' ') + " = 1 # c",
        "key" + std::string(27, ' ') + " = 1", "key" + std::string(28, ' ') + " = ",
        "key" + std::string(28, ' ') + " + 1", "key" + std::string(28, ' ') + " =x1"};
    for (const std::string& line : lines) {
        const ConfigLine general = parseConfigLine(line);
        // With an empty break the line runs to the end of the text. Otherwise another entry
        // follows, so a split that ran past its line would pick up "next" or its comment.
        for (const std::string_view lineBreak : {"\n", "\r\n", "\r", ""}) {
            // A line without a break ends the text.
            const std::string text =
                "x\n" + line + (lineBreak.empty() ? "" : std::string(lineBreak) + "next = 2 # after");
            // The key handed in is a hint. A wrong or empty one may change hasLikelyKey, but never
            // the kind, the parts or the end of the line.
            for (const std::string_view key : {"", "key", "key[1]", "k"}) {
                // The line starts at offset 2, behind "x\n", so an end counted from the line
                // instead of the text would fail. For "key=1 #c" with its 8 characters the end
                // must be 2 + 8 = 10, which is the place of the break and not the one after it.
                const LineInText split = splitLineAt(text, 2, key);
                // The same key with its aligned line made beforehand splits alike.
                const LineInText throughPrefix = splitLineAt(text, 2, AlignedKey(key));
                EXPECT_EQ(throughPrefix.line.kind, split.line.kind) << line << " / " << key;
                EXPECT_EQ(throughPrefix.line.name, split.line.name) << line << " / " << key;
                EXPECT_EQ(throughPrefix.line.value, split.line.value) << line << " / " << key;
                EXPECT_EQ(throughPrefix.line.comment, split.line.comment) << line << " / " << key;
                EXPECT_EQ(throughPrefix.end, split.end) << line << " / " << key;
                // False is allowed for a line that does hold the key, such as "key=1", but true
                // must mean an entry of exactly that name, so a caller that gets true need not
                // compare the name again.
                EXPECT_EQ(throughPrefix.hasLikelyKey, split.hasLikelyKey) << line << " / " << key;
                EXPECT_EQ(split.line.kind, general.kind) << line << " / " << key;
                EXPECT_EQ(split.line.name, general.name) << line << " / " << key;
                EXPECT_EQ(split.line.value, general.value) << line << " / " << key;
                EXPECT_EQ(split.line.comment, general.comment) << line << " / " << key;
                EXPECT_EQ(split.end, 2 + line.size()) << line << " / " << key;
                // A line of the key as a save writes it is always found so; any other may be.
                if (split.hasLikelyKey)
                    EXPECT_TRUE(general.kind == kEntryLine && general.name == key) << line << " / " << key;
                else
                    EXPECT_FALSE(!key.empty() && line.starts_with(std::string(key) + " "))
                        << line << " / " << key;
            }
        }
    }
}

// An unchanged store writes its lines from the text; the same lines as records must write alike.
TEST(ConfigStoreRead, WritesTheTextAsItWouldWriteTheLineRecords) {
    const std::string texts[] = {
        "",
        "\r\n",
        "# c\r\n[S]  # h\rkey\t=  a b  #t\n\n= odd\nabc # no equals\n[\n[]\nk =# e\n[T]x\n",
    };
    for (const std::string& text : texts) {
        const ConfigStore unchanged = ConfigStore::fromText(text);
        ConfigStore changed = ConfigStore::fromText(text);
        std::vector<ConfigLine> asText = linesOf(unchanged);
        setConfigValue(changed, "T", "z", "1");
        std::vector<ConfigLine> asRecords = linesOf(changed);
        // Takes off what the set added. Those lines stand at the end, because T is either new or
        // the last section: the header and the entry without a [T], the entry alone with one. For
        // the empty text 3 - 2 = 1 line remains, the placeholder.
        asRecords.resize(asRecords.size() - (text.find("[T]") == std::string::npos ? 2 : 1));
        ASSERT_EQ(asText.size(), asRecords.size()) << text;
        for (std::size_t i = 0; i < asText.size(); ++i) {
            EXPECT_EQ(asText[i].kind, asRecords[i].kind) << text << " / " << i;
            EXPECT_EQ(asText[i].name, asRecords[i].name) << text << " / " << i;
            EXPECT_EQ(asText[i].value, asRecords[i].value) << text << " / " << i;
            EXPECT_EQ(asText[i].comment, asRecords[i].comment) << text << " / " << i;
        }
    }
}

TEST(ConfigStoreFind, SearchesEveryRunOfTheSectionIgnoringCase) {
    // Entries ahead of the first header belong to no section, so "k = outside" does not answer for
    // AVC Settings. The run of [Other] between the two AVC runs must not end the search either, or
    // b would be missed.
    ConfigStore store = ConfigStore::fromText("k = outside\n[Other]\nk = other\n[avc settings]\na = 1\n"
                                              "[Other]\nb = other\n[AVC SETTINGS]\nB = 2\n");
    EXPECT_EQ(store.find("AVC Settings", "A"), "1");
    EXPECT_EQ(store.find("AVC Settings", "b"), "2");
    EXPECT_EQ(store.find("AVC Settings", "k"), std::nullopt);
    EXPECT_EQ(store.find("other", "K"), "other");
    EXPECT_EQ(store.find("missing", "k"), std::nullopt);
}

// Far more keys than the index starts with room for: each stays found through every growth.
TEST(ConfigStoreFind, FindsEveryKeyOfASectionOfThousandsOfKeys) {
    constexpr int kKeys = 3000;
    // Even numbers come in through the text and odd ones through changes, 1500 of each, so the
    // index has to cover entries from both sources. The spelling varies too: Key_ in the text,
    // KEY_ when set, key_ when looked up.
    std::string text = "[S]\n";
    for (int i = 0; i < kKeys; i += 2)
        text += "Key_" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    ConfigStore store = ConfigStore::fromText(text);
    for (int i = 1; i < kKeys; i += 2)
        setConfigValue(store, "s", "KEY_" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < kKeys; ++i)
        ASSERT_EQ(store.find("S", "key_" + std::to_string(i)), std::to_string(i)) << i;
    EXPECT_EQ(store.find("S", "key_" + std::to_string(kKeys)), std::nullopt);
}

// Keys of one length that share their first and last bytes must still spread over the index, or a crafted
// file makes every lookup walk one long chain.
TEST(ConfigStoreFind, KeysSharingTheirEndsHashApartAndCaseAlone) {
    std::set<uint64_t> hashes;
    constexpr int kKeys = 2000;
    for (int i = 0; i < kKeys; ++i) {
        char key[32];
        // Each key has 22 characters, and just the digits in the middle differ, so a hash of the
        // length and the ends would give one value for all 2000.
        std::snprintf(key, sizeof key, "unknown_%06d_setting", i);
        hashes.insert(SectionIndex::hashOf(key));
    }
    // The set drops duplicates, so its full size means that no two of the keys share a hash.
    EXPECT_EQ(hashes.size(), std::size_t(kKeys));
    EXPECT_EQ(SectionIndex::hashOf("Bit_Rate_Buffer_Size"), SectionIndex::hashOf("bit_rate_BUFFER_size"));
    EXPECT_EQ(SectionIndex::hashOf("x"), SectionIndex::hashOf("X"));
    EXPECT_NE(SectionIndex::hashOf("bit_rate"), SectionIndex::hashOf("bit_rate_"));
}

TEST(ConfigStoreSet, ChangesOnlyTheFirstRunAndAddsMissingKeysAtItsEnd) {
    ConfigStore store = ConfigStore::fromText("# head\n[S]\nA = 1 # keep\n# tail of first run\n[T]\nx = 0\n"
                                              "[s]\na = 9\nb = 8\n");
    // a stands in both runs and changes in the first. b stands in the second run alone, yet that
    // entry is left as it is and a new b goes into the first run, after its trailing comment line.
    // c is in neither run and follows b.
    setConfigValue(store, "s", "a", "2");
    setConfigValue(store, "S", "b", "3");
    setConfigValue(store, "S", "c", "4");
    EXPECT_EQ(findConfigValue(store, "S", "b"), "3") << "the new entry of the first run is found first";
    // The entry keeps the spelling A from the text although it was set as a. The later run keeps
    // its values 9 and 8 and changes in spacing alone, since the lines around a change are written
    // in the aligned form too.
    EXPECT_EQ(writtenText(store, true), "# head\n"
                                        "\n[S]\n"
                                        "A                               = 2 # keep\n"
                                        "# tail of first run\n"
                                        "b                               = 3\n"
                                        "c                               = 4\n"
                                        "\n[T]\n"
                                        "x                               = 0\n"
                                        "\n[s]\n"
                                        "a                               = 9\n"
                                        "b                               = 8\n");
}

TEST(ConfigStoreSet, AppendsAMissingSectionAtTheEnd) {
    // A store made without a text starts with the placeholder line as well, and that line stays at
    // the top of what is written.
    ConfigStore store;
    setConfigValue(store, "AVC Settings", "profile_id", "77");
    // This key has 32 characters, one more than the padding covers, so its equals sign moves to
    // offset 33 behind a single blank.
    setConfigValue(store, "AVC Settings", "a_key_longer_than_the_31_columns", "1");
    setConfigValue(store, "Other", "k", "v");
    EXPECT_EQ(writtenText(store, true), "# config file\n"
                                        "\n[AVC Settings]\n"
                                        "profile_id                      = 77\n"
                                        "a_key_longer_than_the_31_columns = 1\n"
                                        "\n[Other]\n"
                                        "k                               = v\n");
    EXPECT_EQ(writtenText(store, false), "# config file\n\n[AVC Settings]\nprofile_id=77\n"
                                         "a_key_longer_than_the_31_columns=1\n\n[Other]\nk=v\n");
}

// A change leaves the lines before its section as text; a later look-up or change of a section among them,
// or of one that is missing, still finds and places its entries as in a store of records.
TEST(ConfigStoreSet, SectionsBeforeTheFirstChangedOneAreFoundAndChangedAlike) {
    const std::string text = "# head\n[B]\nb = 1\n[A]\na = 1\n[B]\nb2 = 2\n";
    // B stands both before and after the section that is changed first; C is nowhere in the text.
    for (const std::string_view later : {"B", "C"}) {
        ConfigStore store = ConfigStore::fromText(text);
        setConfigValue(store, "A", "a", "2");
        EXPECT_EQ(store.lineCount(), 7u);
        EXPECT_EQ(findConfigValue(store, later, "b2"),
                  later == "B" ? std::optional<std::string_view>("2") : std::nullopt);
        setConfigValue(store, later, "c", "3");
        setConfigValue(store, "A", "d", "4");
        EXPECT_EQ(findConfigValue(store, later, "c"), "3");
        // From 7 lines, B gains c and A gains d, which makes 9. C needs its header as well, hence
        // 10.
        EXPECT_EQ(store.lineCount(), later == "B" ? 9u : 10u);
        const std::string rest = "\n[A]\n"
                                 "a                               = 2\n"
                                 "d                               = 4\n"
                                 "\n[B]\n"
                                 "b2                              = 2\n";
        // The new c goes to the end of B's first run, ahead of the section changed earlier,
        // although B has a later run with b2. A section C that did not exist goes to the end of
        // the store instead.
        EXPECT_EQ(writtenText(store, true), later == "B" ? "# head\n\n[B]\n"
                                                           "b                               = 1\n"
                                                           "c                               = 3\n" +
                                                               rest
                                                         : "# head\n\n[B]\n"
                                                           "b                               = 1\n" +
                                                               rest +
                                                               "\n[C]\n"
                                                               "c                               = 3\n");
    }
}

TEST(ConfigStoreSet, KeepsTheHeaderCommentAndOtherLinesAsWritten) {
    ConfigStore store = ConfigStore::fromText("[AVC Settings] # main\n= odd line\nprofile_id = 77 # c\n");
    // The set replaces the value and keeps the rest of the entry, so the comment " c" stays behind
    // the new 66. The line without a key, between the header and the entry, keeps its place.
    setConfigValue(store, "AVC Settings", "profile_id", "66");
    EXPECT_EQ(writtenText(store, true), "\n[AVC Settings] # main\n= odd line\n"
                                        "profile_id                      = 66 # c\n");
}

// Other programs' lines that the save leaves alone: in normal form where that keeps all their text, else
// exactly as read; a line the save changes takes the aligned form. Every value reads back the same.
TEST(ConfigStoreWrite, KeepsTheTextOfOtherProgramsLines) {
    struct Line {
        const char* asRead;
        const char* asWritten;
    };
    // "include other.cfg" is an entry with the key "include" and no value, so its normal form
    // would lose "other.cfg" and the line is written as read. The "spaced" line loses nothing but
    // blanks and is normalized. "Set Me Here" gets a new value below, so it comes out with its key
    // alone and the words "Me Here" are gone.
    const Line lines[] = {
        {"include other.cfg", "include other.cfg"},
        {"Display Name = Foo Bar", "Display Name = Foo Bar"},
        {"; semicolon comment", "; semicolon comment"},
        {"tab\tseparated\t= 4", "tab\tseparated\t= 4"},
        {"[Other] dropped text # note", "\n[Other] dropped text # note"},
        {"  spaced  =   7   # note", "spaced                          = 7 # note"},
        {"bare", "bare                            = "},
        {" \t ", " \t "}, // a line of blanks stays one, rather than becoming an entry with an empty key
        {"[Third]   # c", "\n[Third] # c"},
        {"Set Me Here = 1 # was", "Set                             = 2 # was"},
        {"Same Value Again = 5", "Same Value Again = 5"},
    };
    std::string text, expected;
    for (const Line& line : lines) {
        text += std::string(line.asRead) + "\n";
        expected += std::string(line.asWritten) + "\n";
    }
    ConfigStore store = ConfigStore::fromText(text);
    ConfigStore original = ConfigStore::fromText(text);
    setConfigValue(store, "Third", "set", "2");
    // The entry has this value already, so the set counts as no change and "Value Again" stays in
    // the text. Treated as changed, the line would be written as "Same" with padding.
    setConfigValue(store, "Third", "same", "5");
    const std::string written = formatConfigText(store, true);
    EXPECT_EQ(testing::withLfLineBreaks(written), expected);

    ConfigStore reread = ConfigStore::fromText(written);
    const auto before = linesOf(original);
    const auto after = linesOf(reread);
    // The counts match although the writer puts an empty line before each header, since reading
    // drops empty lines.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].name == "Set")
            continue; // the one line the save changed
        EXPECT_EQ(after[i].kind, before[i].kind) << i;
        EXPECT_EQ(after[i].name, before[i].name) << i;
        EXPECT_EQ(after[i].value, before[i].value) << i;
        EXPECT_EQ(after[i].comment, before[i].comment) << i;
    }
    EXPECT_EQ(reread.find("Third", "set"), "2");
}

TEST(ConfigStoreWrite, EveryLineReadsBackAsTheSameKindOfLine) {
    // A key that begins with a bracket could read back as a section if it started the line, so the
    // writer puts one blank in front of it. "  [x" goes from two blanks to one, and "[]", which
    // had none, gets one.
    const std::string text = "  [x = 1\n [ = 2 # c\n[]\n[AVC Settings]\nprofile_id = 3\n";
    ConfigStore store = ConfigStore::fromText(text);
    const std::string written = formatConfigText(store, true);
    EXPECT_EQ(testing::withLfLineBreaks(written), " [x                              = 1\n"
                                                  " [                               = 2 # c\n"
                                                  " []                              = \n"
                                                  "\n[AVC Settings]\n"
                                                  "profile_id                      = 3\n");
    const auto before = linesOf(store);
    const ConfigStore reread = ConfigStore::fromText(written);
    const auto after = linesOf(reread);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].kind, before[i].kind) << i;
        EXPECT_EQ(after[i].name, before[i].name) << i;
        EXPECT_EQ(after[i].value, before[i].value) << i;
    }
}

// The writer copies a line it did not change exactly where the text it would write for it is the line.
TEST(ConfigStoreWrite, CopiesALineExactlyWhereItIsInItsNormalForm) {
    // Several lines stand just on either side of a limit. The key of 31 characters fills the
    // columns and the one of 32 is past them, so both take a single blank before the equals sign.
    // "profile_id" comes with the right padding and with one blank too few.
    const std::string lines[] = {
        "profile_id                      = 77",
        "profile_id                      = 77 # main",
        "profile_id                      =  77",
        "profile_id                      = 77  # main",
        "profile_id                      = 77 #",
        "profile_id                      = 77 ",
        "profile_id                      =  # c",
        "profile_id                     = 77",
        "profile_id=77",
        "profile_id=77 # c",
        "a_key_of_thirty_one_characters_x = 1",
        "a_key_of_thirty_one_characters_ = 1",
        "key                             = ",
        "key                             = a\tb",
        "[]k                             = 1",
        " []k                            = 1",
        " [=y of the section",
        "  [=y",
        " x = 1",
        "[AVC Settings]",
        "[AVC Settings] #main",
        "[AVC Settings] # main",
        "[AVC Settings]  # main",
        "[AVC Settings] dropped # main",
        "[AVC Settings",
        "# a comment",
        "; another",
    };
    for (const std::string& line : lines) {
        for (const bool aligned : {true, false}) {
            std::string normal;
            // writeNormalForm hands its text over in pieces, which are joined here for the
            // comparison.
            writeNormalForm(parseConfigLine(line), aligned,
                            [&normal](std::string_view part) { normal += part; });
            // The answer has to be right both ways: a wrong yes would copy a line that needs
            // rewriting, and a wrong no would deny that the line is already what the writer makes.
            // It depends on the form as well, since "profile_id=77" is normal in the compact form
            // and not in the aligned one.
            EXPECT_EQ(isInNormalForm(line, classifyConfigLine(line), aligned), normal == line)
                << line << (aligned ? " (aligned)" : " (compact)");
        }
    }
}

TEST(ConfigStoreRelease, LeavesAnEmptyStoreThatCanStillBeUsed) {
    ConfigStore store = ConfigStore::fromText("[s]\na = 1\n");
    releaseConfigStore(store);
    // A released store holds no line at all, unlike a new one with its placeholder. That is why
    // the text written after the next set begins with the section's empty line and not with "#
    // config file".
    EXPECT_EQ(store.lineCount(), 0u);
    EXPECT_EQ(store.find("s", "a"), std::nullopt);
    setConfigValue(store, "s", "a", "2");
    EXPECT_EQ(writtenText(store, false), "\n[s]\na=2\n");
}

} // namespace
} // namespace qv::settings
