#pragma once
// The entries of one section by key (ASCII case ignored), built in one pass over the store so that
// looking up all of a section's keys costs no scan per key.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::settings {

inline constexpr uint32_t kNoLine = UINT32_MAX;

class SectionIndex {
public:
    struct Slot {
        uint32_t firstEntry = kNoLine;    // first entry of the key in any run of the section
        uint32_t firstRunEntry = kNoLine; // its entry in the section's first run, which a save changes
    };

    bool isFor(std::string_view section) const;
    // Starts an empty index for the section.
    void reset(std::string_view section);
    void invalidate();
    // The slot for key, created empty when absent; keyOfLine gives the key of a line id already stored.
    template <typename KeyOfLine>
    Slot& slot(std::string_view key, KeyOfLine&& keyOfLine);
    template <typename KeyOfLine>
    const Slot* find(std::string_view key, KeyOfLine&& keyOfLine) const;

    uint32_t sectionHeader = kNoLine; // first header of the section
    uint32_t firstRunEnd = kNoLine;   // last line of the section's first run

private:
    struct Bucket {
        uint64_t hash = 0;
        Slot slot;
    };
    static uint64_t hashOf(std::string_view key);
    void grow();

    std::string givenSection_; // as first asked for; other spellings match it ignoring case
    bool valid_ = false;
    std::vector<Bucket> buckets_;
    std::size_t used_ = 0;
};

bool equalIgnoringCase(std::string_view a, std::string_view b);

// Open addressing; a bucket is empty while its slot names no line.
template <typename KeyOfLine>
SectionIndex::Slot& SectionIndex::slot(std::string_view key, KeyOfLine&& keyOfLine) {
    if ((used_ + 1) * 2 > buckets_.size())
        grow();
    const uint64_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        Bucket& bucket = buckets_[i];
        if (bucket.slot.firstEntry == kNoLine) {
            bucket.hash = hash;
            ++used_;
            return bucket.slot;
        }
        if (bucket.hash == hash && equalIgnoringCase(keyOfLine(bucket.slot.firstEntry), key))
            return bucket.slot;
    }
}

template <typename KeyOfLine>
const SectionIndex::Slot* SectionIndex::find(std::string_view key, KeyOfLine&& keyOfLine) const {
    if (buckets_.empty())
        return nullptr;
    const uint64_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        const Bucket& bucket = buckets_[i];
        if (bucket.slot.firstEntry == kNoLine)
            return nullptr;
        if (bucket.hash == hash && equalIgnoringCase(keyOfLine(bucket.slot.firstEntry), key))
            return &bucket.slot;
    }
}

} // namespace qv::settings
