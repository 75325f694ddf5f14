#include "settings/SectionIndex.h"

#include <algorithm>
#include <cstring>

namespace qv::settings {

namespace {

// ASCII only: names are compared the same whatever the locale, and other bytes stay as they are.
char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Room for a section of the key table's size without growing.
constexpr std::size_t kInitialBuckets = 512;

} // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return foldCase(x) == foldCase(y); });
}

bool SectionIndex::isFor(std::string_view section) const {
    return valid_ && (section == givenSection_ || equalIgnoringCase(givenSection_, section));
}

void SectionIndex::reset(std::string_view section) {
    givenSection_.assign(section);
    valid_ = true;
    buckets_.assign(kInitialBuckets, Bucket{});
    used_ = 0;
    sectionHeader = kNoLine;
    firstRunEnd = kNoLine;
}

void SectionIndex::invalidate() {
    valid_ = false;
}

// Length and the first and last eight bytes, with the ASCII case bit set: equal keys that differ only in
// case hash alike, and the key table's keys, which share prefixes and suffixes, still spread well.
uint64_t SectionIndex::hashOf(std::string_view key) {
    constexpr uint64_t kCaseBits = 0x2020202020202020ull;
    uint64_t head = 0, tail = 0;
    if (key.size() >= 8) {
        std::memcpy(&head, key.data(), 8);
        std::memcpy(&tail, key.data() + key.size() - 8, 8);
    } else if (!key.empty()) {
        std::memcpy(&head, key.data(), key.size());
    }
    uint64_t hash = (head | kCaseBits) * 0x9E3779B97F4A7C15ull;
    hash ^= ((tail | kCaseBits) + key.size()) * 0xC2B2AE3D27D4EB4Full;
    return hash ^ (hash >> 29);
}

void SectionIndex::grow() {
    std::vector<Bucket> old(std::max(buckets_.size() * 2, kInitialBuckets));
    old.swap(buckets_);
    const std::size_t mask = buckets_.size() - 1;
    for (const Bucket& bucket : old) {
        if (bucket.slot.firstEntry == kNoLine)
            continue;
        std::size_t i = std::size_t(bucket.hash) & mask;
        while (buckets_[i].slot.firstEntry != kNoLine)
            i = (i + 1) & mask;
        buckets_[i] = bucket;
    }
}

SectionIndex::Slot& SectionIndex::slot(std::string_view key) {
    if ((used_ + 1) * 2 > buckets_.size())
        grow();
    const uint64_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        Bucket& bucket = buckets_[i];
        if (bucket.slot.firstEntry == kNoLine) {
            bucket.key = key;
            bucket.hash = hash;
            ++used_;
            return bucket.slot;
        }
        if (bucket.hash == hash && equalIgnoringCase(bucket.key, key))
            return bucket.slot;
    }
}

SectionIndex::Slot* SectionIndex::find(std::string_view key) {
    if (buckets_.empty())
        return nullptr;
    const uint64_t hash = hashOf(key);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        Bucket& bucket = buckets_[i];
        if (bucket.slot.firstEntry == kNoLine)
            return nullptr;
        if (bucket.hash == hash && equalIgnoringCase(bucket.key, key))
            return &bucket.slot;
    }
}

} // namespace qv::settings
