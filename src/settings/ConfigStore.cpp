#include "settings/ConfigStore.h"

#include <algorithm>
#include <array>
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

std::string_view trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Character classes of an entry's key part, looked up once per character in a single pass.
enum : uint8_t { kOrdinary = 0, kBlank = 1, kKeyPartEnd = 2 };
constexpr std::array<uint8_t, 256> kKeyPartClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (const char blank : {' ', '\t', '\v', '\f'})
        classes[uint8_t(blank)] = kBlank;
    classes[uint8_t('#')] = classes[uint8_t('=')] = kKeyPartEnd;
    return classes;
}();

uint8_t keyPartClass(char c) {
    return kKeyPartClasses[uint8_t(c)];
}

// The key is the first blank-delimited word before the first "#" or "="; gives that sign's position.
std::size_t splitKey(std::string_view line, std::string_view& key) {
    const std::size_t size = line.size();
    std::size_t i = 0;
    while (i < size && keyPartClass(line[i]) == kBlank)
        ++i;
    const std::size_t begin = i;
    while (i < size && keyPartClass(line[i]) == kOrdinary)
        ++i;
    key = line.substr(begin, i - begin);
    // The writer pads keys to 31 columns: skip runs of eight spaces at once.
    constexpr uint64_t kEightSpaces = 0x2020202020202020ull;
    for (uint64_t eight = 0; i + 8 <= size; i += 8) {
        std::memcpy(&eight, line.data() + i, 8);
        if (eight != kEightSpaces)
            break;
    }
    while (i < size && keyPartClass(line[i]) != kKeyPartEnd)
        ++i;
    return i < size ? i : std::string_view::npos;
}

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
    lines_.push_back(ConfigLine{kOtherLine, kNoLine, kPlaceholderLine, {}, {}});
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
    if (contents.result != FileReadResult::Read)
        return store;
    store.fileBytes_ = std::move(contents.bytes);
    store.lines_.clear();
    store.parse(std::string_view(store.fileBytes_.get(), contents.size));
    if (store.lines_.empty())
        store.lines_.push_back(ConfigLine{kOtherLine, kNoLine, kPlaceholderLine, {}, {}});
    return store;
}

void ConfigStore::parse(std::string_view text) {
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
        if (lineEnd > position)
            appendParsedLine(std::string_view(position, std::size_t(lineEnd - position)));
        position = following;
    }
    if (!lines_.empty())
        lines_.back().next = kNoLine;
    head_ = 0;
    tail_ = lines_.empty() ? 0 : uint32_t(lines_.size() - 1);
}

// The first rule that matches classifies the line: header, entry, other line. A lone "[" is kept as an
// other line, since written back as an entry it would read as a section header.
void ConfigStore::appendParsedLine(std::string_view line) {
    ConfigLine parsed;
    parsed.next = uint32_t(lines_.size() + 1);
    if (line[0] == '[' && line.size() > 1 && line[1] != ']') {
        parsed.kind = kSectionLine;
        const std::size_t close = line.find(']');
        parsed.name = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        if (close != std::string_view::npos) {
            const std::size_t hash = line.find('#', close);
            if (hash != std::string_view::npos)
                parsed.comment = line.substr(hash + 1);
        }
    } else if (line[0] != '#' && line[0] != '=' && line != "[") {
        parsed.kind = kEntryLine;
        const std::size_t keyEnd = splitKey(line, parsed.name);
        // A comment is kept even after an empty value or without "=", so that no save drops it.
        if (keyEnd != std::string_view::npos) {
            const std::string_view afterKey = line.substr(keyEnd + 1);
            if (line[keyEnd] == '=') {
                const std::size_t hash = afterKey.find('#');
                parsed.value = trimSpaces(afterKey.substr(0, hash));
                if (hash != std::string_view::npos)
                    parsed.comment = afterKey.substr(hash + 1);
            } else {
                parsed.comment = afterKey;
            }
        }
    } else {
        parsed.name = line;
    }
    lines_.push_back(parsed);
}

std::string_view ConfigStore::keep(std::string_view text) {
    return ownTexts_.emplace_back(text);
}

uint32_t ConfigStore::insertAfter(uint32_t previous, ConfigLine line) {
    const auto id = uint32_t(lines_.size());
    if (lines_.empty()) {
        line.next = kNoLine;
        head_ = id;
        tail_ = id;
    } else {
        line.next = lines_[previous].next;
        lines_[previous].next = id;
        if (previous == tail_)
            tail_ = id;
    }
    lines_.push_back(line);
    return id;
}

SectionIndex& ConfigStore::indexFor(std::string_view section) {
    if (index_.isFor(section))
        return index_;
    index_.reset(section);
    const auto keyOfLine = [this](uint32_t id) { return lines_[id].name; };
    bool inSection = false, inFirstRun = false;
    for (uint32_t id = lines_.empty() ? kNoLine : head_; id != kNoLine; id = lines_[id].next) {
        const ConfigLine& line = lines_[id];
        if (line.kind == kSectionLine) {
            inSection = equalIgnoringCase(line.name, section);
            inFirstRun = inSection && index_.sectionHeader == kNoLine;
            if (inFirstRun)
                index_.sectionHeader = id;
        } else if (line.kind == kEntryLine && inSection) {
            SectionIndex::Slot& slot = index_.slot(line.name, keyOfLine);
            if (slot.firstEntry == kNoLine)
                slot.firstEntry = id;
            if (inFirstRun && slot.firstRunEntry == kNoLine)
                slot.firstRunEntry = id;
        }
        if (inFirstRun)
            index_.firstRunEnd = id;
    }
    return index_;
}

std::optional<std::string_view> ConfigStore::find(std::string_view section, std::string_view key) {
    const SectionIndex& index = indexFor(section);
    const SectionIndex::Slot* slot = index.find(key, [this](uint32_t id) { return lines_[id].name; });
    if (!slot)
        return std::nullopt;
    return lines_[slot->firstEntry].value;
}

void ConfigStore::set(std::string_view section, std::string_view key, std::string_view text) {
    SectionIndex& index = indexFor(section);
    const auto keyOfLine = [this](uint32_t id) { return lines_[id].name; };
    if (const SectionIndex::Slot* existing = index.find(key, keyOfLine);
        existing && existing->firstRunEntry != kNoLine) {
        lines_[existing->firstRunEntry].value = keep(text);
        return;
    }
    if (index.sectionHeader == kNoLine) {
        index.sectionHeader = insertAfter(tail_, ConfigLine{kSectionLine, kNoLine, keep(section), {}, {}});
        index.firstRunEnd = index.sectionHeader;
    }
    const uint32_t entry =
        insertAfter(index.firstRunEnd, ConfigLine{kEntryLine, kNoLine, keep(key), keep(text), {}});
    index.firstRunEnd = entry;
    // The first run precedes every other run, so the new entry is also the first one a lookup meets.
    SectionIndex::Slot& slot = index.slot(key, keyOfLine);
    slot.firstEntry = entry;
    slot.firstRunEntry = entry;
}

void ConfigStore::release() {
    lines_.clear();
    lines_.shrink_to_fit();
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
