/* SPDX-License-Identifier: MIT */
#pragma once
// The config file store: the lines of one sectioned "key = value" text file, read whole, looked up and
// changed by section and key, and written back with every other line in its place. A file's bytes are
// read as text in the encoding TextEncoding.h finds (a UTF-8 mark skipped, UTF-16 decoded to UTF-8) and
// written back in that encoding, with its mark and its line breaks.

#include "platform/FileIo.h"
#include "settings/ConfigLine.h"
#include "settings/LineSplit.h"
#include "settings/SectionIndex.h"
#include "settings/TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv::settings {

using platform::FileContents;
using platform::FileReadResult;

class ConfigStore {
public:
    static constexpr std::string_view kPlaceholderLine = "# config file";

    // The store of a file with no lines: the single placeholder line.
    ConfigStore();
    // The store of a file's bytes (fromText takes them from memory); a file that is not text (see
    // TextEncoding) is read as the lines its bytes give, NUL bytes as ordinary characters, but is never
    // written.
    static ConfigStore fromText(std::string_view text);
    static ConfigStore fromFile(FileContents contents);

    ConfigStore(ConfigStore&&) noexcept = default;
    ConfigStore& operator=(ConfigStore&&) noexcept = default;
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    // Whether the file was read, missing, or present but unreadable (a save must then not replace it).
    FileReadResult fileState() const { return fileState_; }
    // The encoding the file's bytes were found in; Utf8 for a store of no file. Only a save needs to know
    // whether a file without a mark is NotText, so its bytes are looked through here, not when read.
    TextEncoding encoding() const {
        return encoding_ == TextEncoding::Utf8 && holdsNulByte(fileText_) ? TextEncoding::NotText : encoding_;
    }
    // What the writer ends every line with: the file's first line break, else the system's.
    std::string_view lineBreak() const { return lineBreak_; }
    std::size_t lineCount() const;
    // lineCount() == 1, without counting the lines of a large file.
    bool holdsOneLine() const;

    // Calls visit(const ConfigLine&) for every line in file order; the views stay valid until the store
    // is changed or released.
    template <typename Visitor>
    void forEachLine(Visitor&& visit) const {
        forEachLineAsRead([&visit](const ConfigLine& line, std::string_view) { visit(line); });
    }

    // The same walk, also giving each line's text as read from the file; the text is empty for a line
    // the store changed or added. A visitor that takes a third argument, a bool, also learns whether the
    // writer writes the line exactly as read (see writtenAsRead) rather than in its normal form.
    template <typename Visitor>
    void forEachLineAsRead(Visitor&& visit) const {
        forEachLineUnlessTaken([](ConfigLineKind, std::string_view, bool, std::string_view) { return false; },
                               visit);
    }

    // The same walk, first offering each line the store did not change to take(kind, text as read, whether
    // a set kept it as read, the text with the line break that follows it in the file where that is
    // lineBreak(), else the text alone): where take returns true, the line is not split and visit is not
    // called for it. A writer takes the lines whose bytes it copies.
    template <typename Take, typename Visitor>
    void forEachLineUnlessTaken(Take&& take, Visitor&& visit) const {
        auto visitLine = [&visit](const ConfigLine& line, std::string_view asRead, bool keptBySave) {
            if constexpr (std::is_invocable_v<Visitor&, const ConfigLine&, std::string_view, bool>)
                visit(line, asRead, writtenAsRead(line, asRead, keptBySave));
            else
                visit(line, asRead);
        };
        auto visitText = [&](std::string_view text) {
            bool any = false;
            forEachNonEmptyLine(text, [&](std::string_view line) {
                any = true;
                if (!take(classifyConfigLine(line), line, false, withLineBreak(line)))
                    visitLine(parseConfigLine(line), line, false);
                return true;
            });
            return any;
        };
        if (!linesSplit_) {
            if (!visitText(fileText_))
                visitLine(ConfigLine{kOtherLine, kPlaceholderLine, {}, {}}, std::string_view(), false);
            return;
        }
        visitText(unsplitHead_);
        for (uint32_t id = lines_.empty() ? kNoLine : head_; id != kNoLine; id = lines_[id].next) {
            const StoredLine& stored = lines_[id];
            if (stored.changed == kNoLine) {
                const std::string_view asRead(stored.text, stored.size);
                if (!take(stored.kind, asRead, stored.keptAsRead, withLineBreak(asRead)))
                    visitLine(lineAt(id), asRead, stored.keptAsRead);
                continue;
            }
            visitLine(changedLines_[stored.changed], std::string_view(), stored.keptAsRead);
        }
    }

    // Whether a line the store did not change (asRead its text; empty for a changed or added line) is
    // written exactly as read: where its normal form would drop any of its non-blank text, where it holds
    // only blanks (its normal form would make an entry of it), and where a set kept it (keptBySave).
    static bool writtenAsRead(const ConfigLine& line, std::string_view asRead, bool keptBySave);

    std::optional<std::string_view> find(std::string_view section, std::string_view key);

    // Calls found(row, value) once for each row below Rows whose key keyAt(row) (a std::string_view, or an
    // AlignedKey whose aligned lines are matched faster) the section has, with the
    // value find gives: that of the key's first entry in any run of the section. rowOf(key) gives the row
    // of a key, ignoring case, or Rows for none; the keys must be distinct ignoring case, and each a
    // possible key (see splitLineAt). A store as read is walked once, in file order, and no index is
    // built: each entry is first taken for the row after the one found last, as a save writes them.
    template <std::size_t Rows, typename KeyAt, typename RowOf, typename Found>
    void findEach(std::string_view section, KeyAt&& keyAt, RowOf&& rowOf, Found&& found) {
        if (linesSplit_ || index_.isFor(section)) {
            for (std::size_t row = 0; row < Rows; ++row)
                if (const std::optional<std::string_view> value = find(section, keyOf(keyAt(row))))
                    found(row, *value);
            return;
        }
        std::array<bool, Rows> seen{}; // plain bytes: a test and a set cost a load and a store
        std::size_t likelyRow = 0;
        bool inSection = false;
        const std::string_view text = fileText_;
        for (std::size_t at = 0; at < text.size();) {
            // Outside the section only a header matters, and only a line starting with "[" can be one.
            if (!inSection && (at = nextLineStartingWithBracket(text, at)) == text.size())
                return;
            if (text[at] == '\n' || text[at] == '\r') {
                ++at;
                continue;
            }
            const LineInText split = inSection && likelyRow < Rows
                                         ? splitLineAt(text, at, keyAt(likelyRow))
                                         : splitLineAt(text, at, std::string_view());
            at = split.end;
            if (split.line.kind == kSectionLine) {
                inSection = equalIgnoringCase(split.line.name, section);
                continue;
            }
            if (!inSection || split.line.kind != kEntryLine)
                continue;
            const std::size_t row = split.hasLikelyKey ? likelyRow : rowOf(split.line.name);
            if (row >= Rows || seen[row])
                continue;
            seen[row] = true;
            found(row, split.line.value);
            likelyRow = row + 1;
        }
    }

    // Whether an entry's value text as read stands for the value being set, as a load would read it.
    class SameValueCheck {
    public:
        template <typename Check>
        SameValueCheck(const Check& check) // NOLINT: made from the caller's lambda, like a function argument
            : check_(&check), call_([](const void* given, std::string_view valueAsRead) {
                  return (*static_cast<const Check*>(given))(valueAsRead);
              }) {}
        bool operator()(std::string_view valueAsRead) const { return call_(check_, valueAsRead); }

    private:
        const void* check_;
        bool (*call_)(const void*, std::string_view);
    };

    // Sets the key's value in the section's first run, else adds the entry (see setConfigValue). An entry
    // as read whose value is text already, or whose value sameValue says reads as the value of text while
    // its normal form with text would lose some of its text, is left exactly as it was read.
    void set(std::string_view section, std::string_view key, std::string_view text);
    void set(std::string_view section, std::string_view key, std::string_view text, SameValueCheck sameValue);
    void release();

private:
    // A save has looked for the encoding already: release keeps it without a second look at a large file.
    friend bool writeConfigFile(ConfigStore& store, platform::AtomicFileWriter& file, bool aligned);
    void releaseKnowing(TextEncoding found);

    // A line as read: its text in the file buffer and its kind. Lines are split into key, value and
    // comment only when asked for, so a large file costs little beyond its own bytes; a changed or new
    // line keeps its split form in changedLines_. A store read from a file has no line records until its
    // first change: lookups scan the text, and a line's id is its position among the non-empty lines, the
    // id the records get once made (counted from the first header of the section first changed; an index
    // of the text is then made anew when lines before it stay text).
    // A store of no lines at all, not even the placeholder, for fromFile to fill.
    struct NoLines {};
    explicit ConfigStore(NoLines) {}

    struct StoredLine {
        const char* text = nullptr;
        uint32_t size = 0;
        uint32_t next = kNoLine;
        ConfigLineKind kind = kOtherLine;
        bool keptAsRead = false; // a set found it holding the value it was given
        uint32_t changed = kNoLine;
    };

    void setValue(std::string_view section, std::string_view key, std::string_view text,
                  const SameValueCheck* sameValue);
    // The line as read followed by its line break in the file, where that is lineBreak(); else the line.
    std::string_view withLineBreak(std::string_view line) const {
        const char* const after = line.data() + line.size();
        const auto room = std::size_t(fileText_.data() + fileText_.size() - after);
        if (room < lineBreak_.size() || std::memcmp(after, lineBreak_.data(), lineBreak_.size()) != 0)
            return line;
        return {line.data(), line.size() + lineBreak_.size()};
    }
    // Where the next line that starts with "[" starts, from at on; the text's size when there is none.
    static std::size_t nextLineStartingWithBracket(std::string_view text, std::size_t at);
    void splitLines(std::string_view section);
    void splitHead();
    static std::vector<StoredLine> recordsOf(std::string_view text, std::size_t joinedRecords);
    void indexFileText(std::string_view section);
    ConfigLine lineAt(uint32_t id) const;
    uint32_t insertAfter(uint32_t previous, const ConfigLine& line);
    std::string_view keep(std::string_view text);
    SectionIndex& indexFor(std::string_view section);

    std::unique_ptr<char[]> fileBytes_;
    std::string_view fileText_;
    bool linesSplit_ = true; // false while lines_ has no records of the file's lines yet
    // The text of the lines before the first record, which hold no header of headSection_: records are made
    // from the first header of the section first changed on.
    std::string_view unsplitHead_;
    std::string headSection_;
    std::vector<StoredLine> lines_;
    std::vector<ConfigLine> changedLines_;
    std::deque<std::string> ownTexts_; // texts set after reading; a deque never moves its elements
    uint32_t head_ = 0;
    uint32_t tail_ = 0;
    FileReadResult fileState_ = FileReadResult::Missing;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::string_view lineBreak_ = platform::kTextLineBreak;
    SectionIndex index_;
};

// A missing or unreadable file gives the one-line placeholder store.
ConfigStore readConfigFile(const std::string& path);
// The value of the first entry named key in any run of the section; both names ignore case.
std::optional<std::string_view> findConfigValue(ConfigStore& store, std::string_view section,
                                                std::string_view key);
// Replaces the value in the section's first run, else adds the entry at the end of that run, else
// appends the section with the entry to the store.
void setConfigValue(ConfigStore& store, std::string_view section, std::string_view key,
                    std::string_view text);
// Writes every line (aligned or compact entries) in the store's encoding and line break through the
// writer, commits it and releases the store. False when the file could not be written or the store was
// read from a file that is not text; the file is then left exactly as it was.
bool writeConfigFile(ConfigStore& store, platform::AtomicFileWriter& file, bool aligned);
// The bytes writeConfigFile writes, for callers that keep them in memory (a store of a file that is not
// text gives its lines as they are, NUL bytes and all).
std::string formatConfigText(const ConfigStore& store, bool aligned);
void releaseConfigStore(ConfigStore& store);

} // namespace qv::settings
