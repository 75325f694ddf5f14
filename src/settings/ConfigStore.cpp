// SPDX-License-Identifier: MIT
#include "settings/ConfigStore.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qv::settings {

namespace {

constexpr std::size_t kWriteChunkBytes = 64 * 1024;

// Whether the line's normal form, apart from blanks, still holds every other character of the line as
// read, in order: the normal form may add an "=" or move blanks, but must drop no text.
bool normalFormKeepsText(const ConfigLine& line, std::string_view asRead) {
    std::size_t next = 0;
    auto skipBlanks = [&] {
        while (next < asRead.size() && isConfigBlank(asRead[next]))
            ++next;
    };
    auto match = [&](std::string_view part) {
        for (const char c : part) {
            skipBlanks();
            if (next < asRead.size() && asRead[next] == c)
                ++next;
        }
    };
    if (line.kind == kSectionLine) {
        match("[");
        match(line.name);
        match("]");
    } else {
        match(line.name);
        match("=");
        match(line.value);
    }
    if (!line.comment.empty()) {
        match("#");
        match(line.comment);
    }
    skipBlanks();
    return next == asRead.size();
}

bool holdsOnlyBlanks(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isConfigBlank);
}

template <typename Sink>
void writeLines(const ConfigStore& store, bool aligned, Sink&& sink) {
    const std::string_view lineBreak = store.lineBreak();
    // Copied lines that follow each other in the file go out as one span of its bytes, up to a chunk.
    const char* copied = nullptr;
    std::size_t copiedSize = 0;
    auto flushCopied = [&] {
        if (copiedSize > 0)
            sink(std::string_view(copied, copiedSize));
        copiedSize = 0;
    };
    auto write = [&](std::string_view part) {
        flushCopied();
        sink(part);
    };
    auto writeAsRead = [&](ConfigLineKind kind, std::string_view asRead) {
        if (kind == kSectionLine)
            write(lineBreak);
        write(asRead);
        write(lineBreak);
    };
    // A line the store did not change is written as read where that is its normal form anyway, or where a
    // set kept it: its bytes are copied, not split and joined again.
    auto copyAsRead = [&](ConfigLineKind kind, std::string_view asRead, bool keptBySave,
                          std::string_view withBreak) {
        if (!keptBySave && !isInNormalForm(asRead, kind, aligned))
            return false;
        if (kind == kSectionLine || withBreak.size() == asRead.size()) {
            writeAsRead(kind, asRead);
            return true;
        }
        if (copiedSize == 0 || copied + copiedSize != withBreak.data() || copiedSize >= kWriteChunkBytes) {
            flushCopied();
            copied = withBreak.data();
        }
        copiedSize += withBreak.size();
        return true;
    };
    store.forEachLineUnlessTaken(copyAsRead,
                                 [&](const ConfigLine& line, std::string_view asRead, bool asItWas) {
                                     if (asItWas) {
                                         writeAsRead(line.kind, asRead);
                                         return;
                                     }
                                     if (line.kind == kSectionLine)
                                         write(lineBreak);
                                     writeNormalForm(line, aligned, write);
                                     write(lineBreak);
                                 });
    flushCopied();
}

// The lines of a file without a mark. A first line that begins with the bytes of a mark (after empty
// lines or blanks that the writer drops) would be taken for one by the next read: it follows a line
// break, which reads as nothing.
template <typename Sink>
void writeLinesWithoutAMark(const ConfigStore& store, bool aligned, Sink&& sink) {
    std::string start;
    bool started = false;
    auto begin = [&] {
        if (startsWithAMark(start))
            sink(store.lineBreak());
        sink(start);
        started = true;
    };
    writeLines(store, aligned, [&](std::string_view part) {
        if (started) {
            sink(part);
            return;
        }
        start.append(part);
        if (start.size() >= kLongestMark)
            begin();
    });
    if (!started)
        begin();
}

// The store's bytes: the mark of its encoding, then its lines in that encoding.
template <typename Sink>
void writeText(const ConfigStore& store, TextEncoding encoding, bool aligned, Sink&& sink) {
    sink(byteOrderMark(encoding));
    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::NotText) {
        writeLinesWithoutAMark(store, aligned, sink);
        return;
    }
    if (encoding == TextEncoding::Utf8WithMark) {
        writeLines(store, aligned, sink);
        return;
    }
    std::string units;
    writeLines(store, aligned, [&](std::string_view part) {
        units.clear();
        appendUtf16(units, part, encoding);
        sink(units);
    });
}

// One walk over the lines in file order, whether they are records or still text.
struct SectionIndexer {
    SectionIndex& index;
    std::string_view section;
    bool inSection = false;
    bool inFirstRun = false;

    void header(uint32_t id, std::string_view name) {
        inSection = equalIgnoringCase(name, section);
        inFirstRun = inSection && index.sectionHeader == kNoLine;
        if (inFirstRun)
            index.sectionHeader = id;
    }
    void entry(uint32_t id, const ConfigLine& line) {
        SectionIndex::Slot& slot = index.slot(line.name);
        if (slot.firstEntry == kNoLine) {
            slot.firstEntry = id;
            slot.firstLine = line;
        }
        if (inFirstRun && slot.firstRunEntry == kNoLine)
            slot.firstRunEntry = id;
    }
    // Called after every line, whatever its kind.
    void passed(uint32_t id) {
        if (inFirstRun)
            index.firstRunEnd = id;
    }
};

} // namespace

ConfigStore::ConfigStore() {
    insertAfter(0, ConfigLine{kOtherLine, kPlaceholderLine, {}, {}});
}

ConfigStore ConfigStore::fromText(std::string_view text) {
    FileContents contents;
    contents.result = FileReadResult::Read;
    contents.bytes = std::make_unique_for_overwrite<char[]>(text.size());
    std::copy(text.begin(), text.end(), contents.bytes.get());
    contents.size = text.size();
    return fromFile(std::move(contents));
}

ConfigStore ConfigStore::fromFile(FileContents contents) {
    ConfigStore store(NoLines{});
    store.fileState_ = contents.result;
    auto placeholderOnly = [&store] {
        store.insertAfter(0, ConfigLine{kOtherLine, kPlaceholderLine, {}, {}});
        return std::move(store);
    };
    if (contents.result != FileReadResult::Read)
        return placeholderOnly();
    const std::string_view bytes(contents.bytes.get(), contents.size);
    FileText file = textOfBytesUnlessNul(bytes);
    store.encoding_ = file.encoding;
    const std::string_view text = file.text;
    if (file.decoded)
        contents.bytes = std::move(file.decoded);
    store.lineBreak_ = firstLineBreak(text).value_or(platform::kTextLineBreak);
    if (text.empty())
        return placeholderOnly();
    store.fileBytes_ = std::move(contents.bytes);
    store.fileText_ = text;
    store.linesSplit_ = false;
    return store;
}

bool ConfigStore::writtenAsRead(const ConfigLine& line, std::string_view asRead, bool keptBySave) {
    // An other line is its text already; a changed or added line has no text as read.
    if (line.kind == kOtherLine || asRead.empty())
        return false;
    return keptBySave || !normalFormKeepsText(line, asRead) || holdsOnlyBlanks(asRead);
}

namespace {

std::size_t countLines(std::string_view text, std::size_t most) {
    std::size_t count = 0;
    forEachNonEmptyLine(text, [&count, most](std::string_view) { return ++count < most; });
    return count;
}

} // namespace

std::size_t ConfigStore::lineCount() const {
    if (linesSplit_)
        return countLines(unsplitHead_, SIZE_MAX) + lines_.size();
    return std::max<std::size_t>(countLines(fileText_, SIZE_MAX),
                                 1); // no line at all reads as the placeholder
}

bool ConfigStore::holdsOneLine() const {
    if (linesSplit_)
        return countLines(unsplitHead_, 2) + lines_.size() == 1;
    return holdsAtMostOneLine(fileText_);
}

// The records of the text's lines, numbered from 0, to be joined with joinedRecords others.
std::vector<ConfigStore::StoredLine> ConfigStore::recordsOf(std::string_view text,
                                                            std::size_t joinedRecords) {
    std::vector<StoredLine> records;
    const char* const begin = text.data();
    records.reserve(std::size_t(std::count(begin, begin + text.size(), '\n')) + 1);
    forEachNonEmptyLine(text, [&](std::string_view line) {
        // Line records hold 32-bit sizes and ids: a file beyond them is refused whole (the entry points
        // report a failure and a save leaves the file as it was) rather than cut.
        const std::size_t id = records.size();
        if (line.size() >= kNoLine || joinedRecords + id + 1 >= kNoLine)
            throw std::length_error("a config line or line count beyond 32 bits");
        records.push_back(StoredLine{line.data(), uint32_t(line.size()), uint32_t(id + 1),
                                     classifyConfigLine(line), false, kNoLine});
        return true;
    });
    if (!records.empty())
        records.back().next = kNoLine;
    return records;
}

std::size_t ConfigStore::nextLineStartingWithBracket(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const auto* found = static_cast<const char*>(std::memchr(text.data() + at, '[', text.size() - at));
        if (!found)
            break;
        const auto position = std::size_t(found - text.data());
        if (position == 0 || text[position - 1] == '\n' || text[position - 1] == '\r')
            return position;
        at = position + 1;
    }
    return text.size();
}

// Records are made from the section's first header on: no line before it can change, and a large file
// whose section comes last costs no record for each of its other lines. Those lines stay text until
// another section is looked up (splitHead).
void ConfigStore::splitLines(std::string_view section) {
    std::size_t headEnd = fileText_.size();
    forEachLineStartingWith(fileText_, '[', [&](std::string_view line) {
        if (classifyConfigLine(line) != kSectionLine ||
            !equalIgnoringCase(parseConfigLine(line).name, section))
            return true;
        headEnd = std::size_t(line.data() - fileText_.data());
        return false;
    });
    const bool anyLine = headEnd < fileText_.size() || countLines(fileText_, 1) > 0;
    lines_ = recordsOf(fileText_.substr(headEnd), 0);
    unsplitHead_ = fileText_.substr(0, headEnd);
    headSection_.assign(section);
    linesSplit_ = true;
    // An index of the text numbered the lines before the section too.
    if (headEnd > 0)
        index_.invalidate();
    if (!anyLine) {
        insertAfter(0, ConfigLine{kOtherLine, kPlaceholderLine, {}, {}});
        return;
    }
    head_ = 0;
    tail_ = lines_.empty() ? 0 : uint32_t(lines_.size() - 1);
}

void ConfigStore::splitHead() {
    std::vector<StoredLine> records = recordsOf(unsplitHead_, lines_.size());
    const auto shift = uint32_t(records.size());
    unsplitHead_ = {};
    if (shift == 0)
        return;
    const bool hadRecords = !lines_.empty();
    for (StoredLine& line : lines_)
        if (line.next != kNoLine)
            line.next += shift;
    records.back().next = hadRecords ? head_ + shift : kNoLine;
    tail_ = hadRecords ? tail_ + shift : shift - 1;
    head_ = 0;
    records.insert(records.end(), lines_.begin(), lines_.end());
    lines_ = std::move(records);
    index_.invalidate();
}

ConfigLine ConfigStore::lineAt(uint32_t id) const {
    const StoredLine& line = lines_[id];
    if (line.changed != kNoLine)
        return changedLines_[line.changed];
    return parseConfigLine(std::string_view(line.text, line.size));
}

std::string_view ConfigStore::keep(std::string_view text) {
    return ownTexts_.emplace_back(text);
}

uint32_t ConfigStore::insertAfter(uint32_t previous, const ConfigLine& line) {
    const auto id = uint32_t(lines_.size());
    StoredLine stored{nullptr, 0, kNoLine, line.kind, false, uint32_t(changedLines_.size())};
    changedLines_.push_back(line);
    if (lines_.empty()) {
        head_ = id;
        tail_ = id;
    } else {
        stored.next = lines_[previous].next;
        lines_[previous].next = id;
        if (previous == tail_)
            tail_ = id;
    }
    lines_.push_back(stored);
    return id;
}

SectionIndex& ConfigStore::indexFor(std::string_view section) {
    // The lines before the first record hold no header of the section they were left for, but may of another.
    if (!unsplitHead_.empty() && !equalIgnoringCase(section, headSection_))
        splitHead();
    if (index_.isFor(section))
        return index_;
    index_.reset(section);
    if (!linesSplit_) {
        indexFileText(section);
        return index_;
    }
    SectionIndexer indexer{index_, section};
    for (uint32_t id = lines_.empty() ? kNoLine : head_; id != kNoLine; id = lines_[id].next) {
        const ConfigLineKind kind = lines_[id].kind;
        if (kind == kSectionLine)
            indexer.header(id, lineAt(id).name);
        else if (kind == kEntryLine && indexer.inSection)
            indexer.entry(id, lineAt(id));
        indexer.passed(id);
    }
    return index_;
}

// Only a line starting with "[" can be a header, and only lines inside the section are split: the
// other lines of a large file cost no more than finding their ends.
void ConfigStore::indexFileText(std::string_view section) {
    SectionIndexer indexer{index_, section};
    uint32_t id = 0;
    forEachNonEmptyLine(fileText_, [&](std::string_view line) {
        if (line[0] == '[' || indexer.inSection) {
            const ConfigLine parsed = parseConfigLine(line);
            if (parsed.kind == kSectionLine)
                indexer.header(id, parsed.name);
            else if (parsed.kind == kEntryLine && indexer.inSection)
                indexer.entry(id, parsed);
        }
        indexer.passed(id++);
        return true;
    });
}

std::optional<std::string_view> ConfigStore::find(std::string_view section, std::string_view key) {
    const SectionIndex::Slot* slot = indexFor(section).find(key);
    if (!slot)
        return std::nullopt;
    return slot->firstLine.value;
}

void ConfigStore::set(std::string_view section, std::string_view key, std::string_view text) {
    setValue(section, key, text, nullptr);
}

void ConfigStore::set(std::string_view section, std::string_view key, std::string_view text,
                      SameValueCheck sameValue) {
    setValue(section, key, text, &sameValue);
}

void ConfigStore::setValue(std::string_view section, std::string_view key, std::string_view text,
                           const SameValueCheck* sameValue) {
    if (!linesSplit_)
        splitLines(section);
    SectionIndex& index = indexFor(section);
    if (SectionIndex::Slot* existing = index.find(key); existing && existing->firstRunEntry != kNoLine) {
        StoredLine& stored = lines_[existing->firstRunEntry];
        // An entry of the first run is the key's first entry of all, split as the index was made.
        ConfigLine changed = existing->firstLine;
        // The same value again leaves the line as it was read, every character of it.
        if (changed.value == text)
            return;
        // So does the same value in other words, where the normal form would drop some of those words.
        if (stored.changed == kNoLine && sameValue && (*sameValue)(changed.value)) {
            ConfigLine normal = changed;
            normal.value = text;
            if (!normalFormKeepsText(normal, std::string_view(stored.text, stored.size))) {
                stored.keptAsRead = true;
                return;
            }
        }
        stored.keptAsRead = false;
        changed.value = keep(text);
        existing->firstLine = changed;
        if (stored.changed == kNoLine) {
            stored.changed = uint32_t(changedLines_.size());
            changedLines_.push_back(changed);
        } else {
            changedLines_[stored.changed] = changed;
        }
        return;
    }
    if (index.sectionHeader == kNoLine) {
        index.sectionHeader = insertAfter(tail_, ConfigLine{kSectionLine, keep(section), {}, {}});
        index.firstRunEnd = index.sectionHeader;
    }
    const ConfigLine added{kEntryLine, keep(key), keep(text), {}};
    const uint32_t entry = insertAfter(index.firstRunEnd, added);
    index.firstRunEnd = entry;
    // The first run precedes every other run, so the new entry is also the first one a lookup meets.
    SectionIndex::Slot& slot = index.slot(added.name);
    slot.firstEntry = entry;
    slot.firstRunEntry = entry;
    slot.firstLine = added;
}

void ConfigStore::release() {
    releaseKnowing(encoding());
}

void ConfigStore::releaseKnowing(TextEncoding found) {
    encoding_ = found;
    lines_.clear();
    lines_.shrink_to_fit();
    changedLines_.clear();
    changedLines_.shrink_to_fit();
    ownTexts_.clear();
    fileBytes_.reset();
    fileText_ = {};
    unsplitHead_ = {};
    linesSplit_ = true;
    head_ = tail_ = 0;
    index_.invalidate();
}

ConfigStore readConfigFile(const std::string& path) {
    return ConfigStore::fromFile(platform::readWholeFile(path));
}

std::optional<std::string_view> findConfigValue(ConfigStore& store, std::string_view section,
                                                std::string_view key) {
    return store.find(section, key);
}

void setConfigValue(ConfigStore& store, std::string_view section, std::string_view key,
                    std::string_view text) {
    store.set(section, key, text);
}

std::string formatConfigText(const ConfigStore& store, bool aligned) {
    std::string text;
    writeText(store, store.encoding(), aligned, [&text](std::string_view part) { text.append(part); });
    return text;
}

bool writeConfigFile(ConfigStore& store, platform::AtomicFileWriter& file, bool aligned) {
    // A file that is not text is no config file this store may replace.
    const TextEncoding encoding = store.encoding();
    if (encoding == TextEncoding::NotText) {
        store.releaseKnowing(encoding);
        return false;
    }
    bool written = file.isOpen();
    if (written) {
        // Chunks keep a large file's second copy out of memory.
        std::string chunk;
        chunk.reserve(kWriteChunkBytes + 512);
        auto append = [&](std::string_view part) {
            // A span as large as a chunk goes out as it is, not through a copy.
            if (part.size() >= kWriteChunkBytes) {
                file.write(chunk);
                chunk.clear();
                file.write(part);
                return;
            }
            chunk.append(part);
            if (chunk.size() >= kWriteChunkBytes) {
                file.write(chunk);
                chunk.clear();
            }
        };
        writeText(store, encoding, aligned, append);
        file.write(chunk);
        written = file.commit();
    }
    store.releaseKnowing(encoding);
    return written;
}

void releaseConfigStore(ConfigStore& store) {
    store.release();
}

} // namespace qv::settings
