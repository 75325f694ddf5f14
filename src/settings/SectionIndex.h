/* SPDX-License-Identifier: MIT */
#pragma once
// The entries of one section by key (ASCII case ignored), built in one pass over the store so that
// looking up all of a section's keys costs no scan per key.

#include "settings/AsciiCase.h"
#include "settings/ConfigLine.h"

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
        ConfigLine firstLine;             // firstEntry split, so neither a lookup nor a set splits it again
    };

    bool isFor(std::string_view section) const;
    // Starts an empty index for the section.
    void reset(std::string_view section);
    void invalidate();
    // The slot for key, made empty when absent; it stays in place until the next call. The key's text must
    // outlive the index.
    Slot& slot(std::string_view key);
    Slot* find(std::string_view key);

    // Keys equal but for ASCII case hash alike; any other difference in any byte changes the hash.
    static uint64_t hashOf(std::string_view key);

    uint32_t sectionHeader = kNoLine; // first header of the section
    uint32_t firstRunEnd = kNoLine;   // last line of the section's first run

private:
    struct Entry {
        std::string_view key;
        uint64_t hash = 0;
        Slot slot;
    };
    std::size_t bucketOf(uint64_t hash, std::string_view key) const;
    void grow();

    std::string givenSection_; // as first asked for; other spellings match it ignoring case
    bool valid_ = false;
    // Open addressing over positions in entries_, so that starting an index clears only a small table;
    // a bucket holding kNoLine is empty.
    std::vector<uint32_t> buckets_;
    std::vector<Entry> entries_;
    // The entry find() gave last; one less than the first entry when none.
    static constexpr std::size_t kNothingFound = SIZE_MAX;
    std::size_t lastFound_ = kNothingFound;
};

} // namespace qv::settings
