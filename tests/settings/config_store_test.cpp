// The config store on its own: line classification, lookups, changes and the writer's formats.

#include "settings/ConfigStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::settings {
namespace {

std::vector<ConfigLine> linesOf(const ConfigStore& store) {
    std::vector<ConfigLine> lines;
    store.forEachLine([&](const ConfigLine& line) { lines.push_back(line); });
    return lines;
}

struct ClassifyCase {
    std::string line;
    ConfigLineKind kind;
    std::string name, value, comment;
};

TEST(ConfigStoreRead, ClassifiesEachLineByTheFirstRuleThatMatches) {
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
        {"[", kOtherLine, "[", "", ""},
        {"# a comment", kOtherLine, "# a comment", "", ""},
        {"= starts with equals", kOtherLine, "= starts with equals", "", ""},
    };
    for (const ClassifyCase& c : cases) {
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
    ConfigStore missing = readConfigFile("/nonexistent-folder/none.cfg");
    EXPECT_EQ(missing.lineCount(), 1u);
    EXPECT_EQ(missing.fileState(), FileReadResult::Missing);
}

TEST(ConfigStoreRead, LongLinesAndPartsAreReadWhole) {
    const std::string longKey(300, 'k'), longValue(2000, '7'), longComment(700, 'c');
    ConfigStore store =
        ConfigStore::fromText("[s]\n" + longKey + " = " + longValue + " #" + longComment + "\nshort = 1\n");
    EXPECT_EQ(store.find("s", longKey), longValue);
    // A cut at a fixed length would have turned the tail of the long line into another key.
    EXPECT_EQ(store.find("s", "short"), "1");
    EXPECT_EQ(store.find("s", std::string(255, 'k')), std::nullopt);
    EXPECT_EQ(formatConfigText(store, true), "\n[s]\n" + longKey + " = " + longValue + " #" + longComment +
                                                 "\nshort                           = 1\n");
}

TEST(ConfigStoreRead, NulAndInvalidBytesAreOrdinaryCharacters) {
    using namespace std::string_literals;
    const std::string text = "[s]\nkey = a\0b\xff\xfe # c\0d\n\xc3\x28=\x80\n"s;
    ConfigStore store = ConfigStore::fromText(text);
    EXPECT_EQ(store.find("s", "key"), std::string_view("a\0b\xff\xfe", 5));
    EXPECT_EQ(store.find("s", "\xc3\x28"), "\x80");
    EXPECT_EQ(formatConfigText(store, false), "\n[s]\nkey=a\0b\xff\xfe # c\0d\n\xc3\x28=\x80\n"s);
}

TEST(ConfigStoreFind, SearchesEveryRunOfTheSectionIgnoringCase) {
    ConfigStore store = ConfigStore::fromText("k = outside\n[Other]\nk = other\n[avc settings]\na = 1\n"
                                              "[Other]\nb = other\n[AVC SETTINGS]\nB = 2\n");
    EXPECT_EQ(store.find("AVC Settings", "A"), "1");
    EXPECT_EQ(store.find("AVC Settings", "b"), "2");
    EXPECT_EQ(store.find("AVC Settings", "k"), std::nullopt);
    EXPECT_EQ(store.find("other", "K"), "other");
    EXPECT_EQ(store.find("missing", "k"), std::nullopt);
}

TEST(ConfigStoreSet, ChangesOnlyTheFirstRunAndAddsMissingKeysAtItsEnd) {
    ConfigStore store = ConfigStore::fromText("# head\n[S]\nA = 1 # keep\n# tail of first run\n[T]\nx = 0\n"
                                              "[s]\na = 9\nb = 8\n");
    setConfigValue(store, "s", "a", "2");
    setConfigValue(store, "S", "b", "3");
    setConfigValue(store, "S", "c", "4");
    EXPECT_EQ(findConfigValue(store, "S", "b"), "3") << "the new entry of the first run is found first";
    EXPECT_EQ(formatConfigText(store, true), "# head\n"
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
    ConfigStore store;
    setConfigValue(store, "AVC Settings", "profile_id", "77");
    setConfigValue(store, "AVC Settings", "a_key_longer_than_the_31_columns", "1");
    setConfigValue(store, "Other", "k", "v");
    EXPECT_EQ(formatConfigText(store, true), "# config file\n"
                                             "\n[AVC Settings]\n"
                                             "profile_id                      = 77\n"
                                             "a_key_longer_than_the_31_columns = 1\n"
                                             "\n[Other]\n"
                                             "k                               = v\n");
    EXPECT_EQ(formatConfigText(store, false), "# config file\n\n[AVC Settings]\nprofile_id=77\n"
                                              "a_key_longer_than_the_31_columns=1\n\n[Other]\nk=v\n");
}

TEST(ConfigStoreSet, KeepsTheHeaderCommentAndOtherLinesAsWritten) {
    ConfigStore store = ConfigStore::fromText("[AVC Settings] # main\n= odd line\nprofile_id = 77 # c\n");
    setConfigValue(store, "AVC Settings", "profile_id", "66");
    EXPECT_EQ(formatConfigText(store, true), "\n[AVC Settings] # main\n= odd line\n"
                                             "profile_id                      = 66 # c\n");
}

TEST(ConfigStoreWrite, EveryLineReadsBackAsTheSameKindOfLine) {
    const std::string text = "  [x = 1\n [ = 2 # c\n[]\n[AVC Settings]\nprofile_id = 3\n";
    ConfigStore store = ConfigStore::fromText(text);
    const std::string written = formatConfigText(store, true);
    EXPECT_EQ(written, " [x                              = 1\n"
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

TEST(ConfigStoreRelease, LeavesAnEmptyStoreThatCanStillBeUsed) {
    ConfigStore store = ConfigStore::fromText("[s]\na = 1\n");
    releaseConfigStore(store);
    EXPECT_EQ(store.lineCount(), 0u);
    EXPECT_EQ(store.find("s", "a"), std::nullopt);
    setConfigValue(store, "s", "a", "2");
    EXPECT_EQ(formatConfigText(store, false), "\n[s]\na=2\n");
}

} // namespace
} // namespace qv::settings
