#include "settings/ConfigStore.h"

#include <algorithm>
#include <cstring>

namespace qv::settings {

namespace {

#if defined(_WIN32)
constexpr std::string_view kLineBreak = "\r\n";
#else
constexpr std::string_view kLineBreak = "\n";
#endif

constexpr std::size_t kAlignedKeyWidth = 31;
constexpr std::size_t kWriteChunkBytes = 64 * 1024;

template <typename Sink>
void writeLines(const ConfigStore& store, bool aligned, Sink& sink) {
    static constexpr std::string_view kPadding = "                               ";
    static_assert(kPadding.size() == kAlignedKeyWidth);
    store.forEachLine([&](const ConfigLine& line) {
        switch (line.kind) {
        case kSectionLine:
            sink(kLineBreak);
            sink("[");
            sink(line.name);
            sink("]");
            break;
        case kEntryLine:
            // A key read after leading blanks may begin with "[": written at the start of a line it would
            // read back as a section header, so it keeps one leading blank.
            if (line.name.starts_with('['))
                sink(" ");
            sink(line.name);
            if (aligned) {
                if (line.name.size() < kAlignedKeyWidth)
                    sink(kPadding.substr(line.name.size()));
                sink(" = ");
            } else {
                sink("=");
            }
            sink(line.value);
            break;
        case kOtherLine:
            sink(line.name);
            break;
        }
        if (line.kind != kOtherLine && !line.comment.empty()) {
            sink(" #");
            sink(line.comment);
        }
        sink(kLineBreak);
    });
}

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
    ConfigStore store;
    store.fileState_ = contents.result;
    if (contents.result != FileReadResult::Read || contents.size == 0)
        return store;
    store.release();
    store.fileBytes_ = std::move(contents.bytes);
    store.splitLines(std::string_view(store.fileBytes_.get(), contents.size));
    if (store.lines_.empty())
        store.insertAfter(0, ConfigLine{kOtherLine, kPlaceholderLine, {}, {}});
    return store;
}

void ConfigStore::splitLines(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    lines_.reserve(std::size_t(std::count(begin, end, '\n')) + 1);
    // Most files hold no CR at all, and then only LFs need looking for. Otherwise the next LF is looked
    // up once per LF, so that a file of lone CRs is not scanned again for every line.
    const bool hasCarriageReturns = std::memchr(begin, '\r', text.size()) != nullptr;
    const char* nextLineFeed = nullptr;
    for (const char* position = begin; position < end;) {
        if (nextLineFeed < position) {
            nextLineFeed = static_cast<const char*>(std::memchr(position, '\n', std::size_t(end - position)));
            if (!nextLineFeed)
                nextLineFeed = end;
        }
        const char* lineEnd =
            hasCarriageReturns
                ? static_cast<const char*>(std::memchr(position, '\r', std::size_t(nextLineFeed - position)))
                : nullptr;
        const char* following = nullptr;
        if (lineEnd) {
            following = lineEnd + 1;
            if (following < end && *following == '\n')
                ++following;
        } else {
            lineEnd = nextLineFeed;
            following = nextLineFeed + 1;
        }
        if (lineEnd > position) {
            const std::string_view line(position, std::size_t(lineEnd - position));
            lines_.push_back(StoredLine{position, uint32_t(line.size()), uint32_t(lines_.size() + 1),
                                        classifyConfigLine(line), kNoLine});
        }
        position = following;
    }
    if (!lines_.empty())
        lines_.back().next = kNoLine;
    head_ = 0;
    tail_ = lines_.empty() ? 0 : uint32_t(lines_.size() - 1);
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
    StoredLine stored{nullptr, 0, kNoLine, line.kind, uint32_t(changedLines_.size())};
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
    if (index_.isFor(section))
        return index_;
    index_.reset(section);
    bool inSection = false, inFirstRun = false;
    for (uint32_t id = lines_.empty() ? kNoLine : head_; id != kNoLine; id = lines_[id].next) {
        const ConfigLineKind kind = lines_[id].kind;
        if (kind == kSectionLine) {
            inSection = equalIgnoringCase(lineAt(id).name, section);
            inFirstRun = inSection && index_.sectionHeader == kNoLine;
            if (inFirstRun)
                index_.sectionHeader = id;
        } else if (kind == kEntryLine && inSection) {
            const ConfigLine entry = lineAt(id);
            SectionIndex::Slot& slot = index_.slot(entry.name);
            if (slot.firstEntry == kNoLine) {
                slot.firstEntry = id;
                slot.firstValue = entry.value;
            }
            if (inFirstRun && slot.firstRunEntry == kNoLine)
                slot.firstRunEntry = id;
        }
        if (inFirstRun)
            index_.firstRunEnd = id;
    }
    return index_;
}

std::optional<std::string_view> ConfigStore::find(std::string_view section, std::string_view key) {
    const SectionIndex::Slot* slot = indexFor(section).find(key);
    if (!slot)
        return std::nullopt;
    return slot->firstValue;
}

void ConfigStore::set(std::string_view section, std::string_view key, std::string_view text) {
    SectionIndex& index = indexFor(section);
    if (SectionIndex::Slot* existing = index.find(key); existing && existing->firstRunEntry != kNoLine) {
        StoredLine& stored = lines_[existing->firstRunEntry];
        ConfigLine changed = lineAt(existing->firstRunEntry);
        changed.value = keep(text);
        // An entry of the first run is the key's first entry of all.
        existing->firstValue = changed.value;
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
    slot.firstValue = added.value;
}

void ConfigStore::release() {
    lines_.clear();
    lines_.shrink_to_fit();
    changedLines_.clear();
    changedLines_.shrink_to_fit();
    ownTexts_.clear();
    fileBytes_.reset();
    head_ = tail_ = 0;
    index_.invalidate();
}

ConfigStore readConfigFile(const std::string& path) {
    return ConfigStore::fromFile(readWholeFile(path));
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
    auto append = [&text](std::string_view part) { text.append(part); };
    writeLines(store, aligned, append);
    return text;
}

bool writeConfigFile(ConfigStore& store, const std::string& path, bool aligned) {
    AtomicFileWriter file(path);
    bool written = file.isOpen();
    if (written) {
        // Chunks keep a large file's second copy out of memory.
        std::string chunk;
        chunk.reserve(kWriteChunkBytes + 512);
        auto append = [&](std::string_view part) {
            chunk.append(part);
            if (chunk.size() >= kWriteChunkBytes) {
                file.write(chunk);
                chunk.clear();
            }
        };
        writeLines(store, aligned, append);
        file.write(chunk);
        written = file.commit();
    }
    store.release();
    return written;
}

void releaseConfigStore(ConfigStore& store) {
    store.release();
}

} // namespace qv::settings
