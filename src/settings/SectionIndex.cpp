// SPDX-License-Identifier: MIT
#include "settings/SectionIndex.h"

#include <algorithm>
#include <cstring>

namespace qv::settings {

namespace {

// Room for a section of the key table's size without growing.
constexpr std::size_t kInitialBuckets = 512;

} // namespace

bool SectionIndex::isFor(std::string_view section) const {
    return valid_ && (section == givenSection_ || equalIgnoringCase(givenSection_, section));
}

void SectionIndex::reset(std::string_view section) {
    givenSection_.assign(section);
    valid_ = true;
    buckets_.assign(kInitialBuckets, kNoLine);
    entries_.clear();
    entries_.reserve(kInitialBuckets / 2);
    lastFound_ = kNothingFound;
    sectionHeader = kNoLine;
    firstRunEnd = kNoLine;
}

void SectionIndex::invalidate() {
    valid_ = false;
}

// Every byte of the key counts, eight at a time with the ASCII case bit set, so that keys differing only
// in case hash alike and keys sharing a long prefix and suffix still spread over the table.
uint64_t SectionIndex::hashOf(std::string_view key) {
    constexpr uint64_t kCaseBits = 0x2020202020202020ull;
    uint64_t hash = key.size() * 0x9E3779B97F4A7C15ull;
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, key.data() + i, 8);
        hash = (hash ^ (eight | kCaseBits)) * 0xC2B2AE3D27D4EB4Full;
        hash ^= hash >> 31;
    }
    if (i < key.size()) {
        uint64_t rest = 0;
        std::memcpy(&rest, key.data() + i, key.size() - i);
        hash = (hash ^ (rest | kCaseBits)) * 0xC2B2AE3D27D4EB4Full;
    }
    return hash ^ (hash >> 29);
}

// The bucket holding key, else the empty bucket where it would go.
std::size_t SectionIndex::bucketOf(uint64_t hash, std::string_view key) const {
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        const uint32_t position = buckets_[i];
        if (position == kNoLine)
            return i;
        const Entry& entry = entries_[position];
        if (entry.hash == hash && equalIgnoringCase(entry.key, key))
            return i;
    }
}

void SectionIndex::grow() {
    buckets_.assign(std::max(buckets_.size() * 2, kInitialBuckets), kNoLine);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t position = 0; position < entries_.size(); ++position) {
        std::size_t i = std::size_t(entries_[position].hash) & mask;
        while (buckets_[i] != kNoLine)
            i = (i + 1) & mask;
        buckets_[i] = uint32_t(position);
    }
}

SectionIndex::Slot& SectionIndex::slot(std::string_view key) {
    if ((entries_.size() + 1) * 2 > buckets_.size())
        grow();
    const uint64_t hash = hashOf(key);
    const std::size_t bucket = bucketOf(hash, key);
    if (buckets_[bucket] == kNoLine) {
        buckets_[bucket] = uint32_t(entries_.size());
        entries_.push_back(Entry{key, hash, {}});
    }
    return entries_[buckets_[bucket]].slot;
}

// A load asks for the keys in the order a save writes them, so the entry after the one found last is
// tried before any hashing; the keys of the entries are distinct, so a match there is the key's entry.
SectionIndex::Slot* SectionIndex::find(std::string_view key) {
    if (buckets_.empty())
        return nullptr;
    const std::size_t next = lastFound_ + 1;
    if (next < entries_.size() && equalIgnoringCase(entries_[next].key, key)) {
        lastFound_ = next;
        return &entries_[next].slot;
    }
    const uint64_t hash = hashOf(key);
    const uint32_t position = buckets_[bucketOf(hash, key)];
    if (position == kNoLine)
        return nullptr;
    lastFound_ = position;
    return &entries_[position].slot;
}

} // namespace qv::settings
