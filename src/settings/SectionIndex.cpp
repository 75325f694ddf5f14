#include "settings/SectionIndex.h"

#include <algorithm>

namespace qv::settings {

namespace {

// ASCII only: names are compared the same whatever the locale, and other bytes stay as they are.
char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return foldCase(x) == foldCase(y); });
}

bool SectionIndex::isFor(std::string_view section) const {
    return valid_ && equalIgnoringCase(foldedSection_, section);
}

void SectionIndex::reset(std::string_view section) {
    foldedSection_.assign(section);
    std::transform(foldedSection_.begin(), foldedSection_.end(), foldedSection_.begin(), foldCase);
    valid_ = true;
    buckets_.assign(256, Bucket{});
    used_ = 0;
    sectionHeader = kNoLine;
    firstRunEnd = kNoLine;
}

void SectionIndex::invalidate() {
    valid_ = false;
}

uint64_t SectionIndex::hashOf(std::string_view key) {
    uint64_t hash = 14695981039346656037ull; // FNV-1a over the folded bytes
    for (char c : key)
        hash = (hash ^ uint8_t(foldCase(c))) * 1099511628211ull;
    return hash;
}

void SectionIndex::grow() {
    std::vector<Bucket> old(std::max<std::size_t>(buckets_.size() * 2, 256));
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

} // namespace qv::settings
