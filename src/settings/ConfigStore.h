#pragma once
// The config file store: the lines of one sectioned "key = value" text file, read whole, looked up and
// changed by section and key, and written back with every other line in its place.

#include "platform/FileIo.h"
#include "settings/ConfigLine.h"
#include "settings/LineSplit.h"
#include "settings/SectionIndex.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::settings {

using platform::FileContents;
using platform::FileReadResult;

class ConfigStore {
public:
    static constexpr std::string_view kPlaceholderLine = "# config file";

    // The store of a file with no lines: the single placeholder line.
    ConfigStore();
    static ConfigStore fromText(std::string_view text);
    static ConfigStore fromFile(FileContents contents);

    ConfigStore(ConfigStore&&) noexcept = default;
    ConfigStore& operator=(ConfigStore&&) noexcept = default;
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    // Whether the file was read, missing, or present but unreadable (a save must then not replace it).
    FileReadResult fileState() const { return fileState_; }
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
    // the store changed or added.
    template <typename Visitor>
    void forEachLineAsRead(Visitor&& visit) const {
        if (!linesSplit_) {
            bool any = false;
            forEachNonEmptyLine(fileText_, [&](std::string_view line) {
                any = true;
                visit(parseConfigLine(line), line);
                return true;
            });
            if (!any)
                visit(ConfigLine{kOtherLine, kPlaceholderLine, {}, {}}, std::string_view());
            return;
        }
        for (uint32_t id = lines_.empty() ? kNoLine : head_; id != kNoLine; id = lines_[id].next) {
            const StoredLine& stored = lines_[id];
            visit(lineAt(id), stored.changed == kNoLine ? std::string_view(stored.text, stored.size)
                                                        : std::string_view());
        }
    }

    std::optional<std::string_view> find(std::string_view section, std::string_view key);

    // Calls found(i, value) for each i < count whose key keyAt(i) the section has, with the value find
    // gives; the keys must be distinct ignoring case, and each a possible key (see parseEntryWithKey). A
    // load asks for its keys in the order a save writes them: while they come in the order of the
    // section's entries in a store as read, each is just the section's next entry and no index is built.
    // From the first key out of that order on, find answers.
    template <typename KeyAt, typename Found>
    void findEach(std::string_view section, std::size_t count, KeyAt&& keyAt, Found&& found) {
        std::size_t next = 0;
        if (!linesSplit_ && count > 0 && !index_.isFor(section)) {
            bool inSection = false, outOfOrder = false;
            forEachNonEmptyLine(fileText_, [&](std::string_view line) {
                if (line[0] != '[' && !inSection)
                    return true;
                // Every entry of the section passed so far was that of an earlier key, and the keys are
                // distinct: an entry of this key is its first.
                if (inSection) {
                    if (const std::optional<ConfigLine> entry = parseEntryWithKey(line, keyAt(next))) {
                        found(next, entry->value);
                        return ++next < count;
                    }
                }
                const ConfigLine parsed = parseConfigLine(line);
                if (parsed.kind == kSectionLine) {
                    inSection = equalIgnoringCase(parsed.name, section);
                    return true;
                }
                if (parsed.kind != kEntryLine || !inSection)
                    return true;
                if (!equalIgnoringCase(parsed.name, keyAt(next))) {
                    outOfOrder = true;
                    return false;
                }
                found(next, parsed.value); // the key in another case
                return ++next < count;
            });
            // Each of the section's entries was the first of a key already given, so the others are absent.
            if (!outOfOrder)
                return;
        }
        for (; next < count; ++next)
            if (const std::optional<std::string_view> value = find(section, keyAt(next)))
                found(next, *value);
    }

    void set(std::string_view section, std::string_view key, std::string_view text);
    void release();

private:
    // A line as read: its text in the file buffer and its kind. Lines are split into key, value and
    // comment only when asked for, so a large file costs little beyond its own bytes; a changed or new
    // line keeps its split form in changedLines_. A store read from a file has no line records until its
    // first change: lookups scan the text, and a line's id is its position among the non-empty lines,
    // the id the records get once made.
    struct StoredLine {
        const char* text = nullptr;
        uint32_t size = 0;
        uint32_t next = kNoLine;
        ConfigLineKind kind = kOtherLine;
        uint32_t changed = kNoLine;
    };

    void splitLines();
    void indexFileText(std::string_view section);
    ConfigLine lineAt(uint32_t id) const;
    uint32_t insertAfter(uint32_t previous, const ConfigLine& line);
    std::string_view keep(std::string_view text);
    SectionIndex& indexFor(std::string_view section);

    std::unique_ptr<char[]> fileBytes_;
    std::string_view fileText_;
    bool linesSplit_ = true; // false while lines_ has no records of the file's lines yet
    std::vector<StoredLine> lines_;
    std::vector<ConfigLine> changedLines_;
    std::deque<std::string> ownTexts_; // texts set after reading; a deque never moves its elements
    uint32_t head_ = 0;
    uint32_t tail_ = 0;
    FileReadResult fileState_ = FileReadResult::Missing;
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
// Writes every line (aligned or compact entries) and releases the store. False when the file could not
// be written, or when the file a link leads to fails acceptsTarget; it is then left exactly as it was.
bool writeConfigFile(ConfigStore& store, const std::string& path, bool aligned,
                     platform::TargetNameCheck acceptsTarget = nullptr);
// The text writeConfigFile writes, for callers that keep it in memory.
std::string formatConfigText(const ConfigStore& store, bool aligned);
void releaseConfigStore(ConfigStore& store);

} // namespace qv::settings
