// SPDX-License-Identifier: MIT
#include "H264Limits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv::encoder {
namespace {

// Chroma codes: 1 4:0:0, 2 4:2:0, 3 4:2:2, 4 4:4:4.
constexpr std::array kProfiles{
    //           id name            factor  B      CABAC  inter  wpred  8x8    chroma mono   depth
    ProfileInfo{0, "Baseline", 1000, false, false, false, false, false, 2, false, 8},
    ProfileInfo{1, "Main", 1000, true, true, true, true, false, 2, false, 8},
    ProfileInfo{2, "Extended", 1000, true, false, true, true, false, 2, false, 8},
    ProfileInfo{3, "High", 1250, true, true, true, true, true, 2, true, 8},
    ProfileInfo{4, "High10", 3000, true, true, true, true, true, 2, true, 10},
    ProfileInfo{5, "High422", 4000, true, true, true, true, true, 3, true, 10},
    ProfileInfo{6, "High444", 4000, true, true, true, true, true, 4, true, 14},
};

// These names only make the offered column readable in the table below; findLevel and
// highestOfferedLevel are what act on it.
constexpr bool kOffered = true, kNotOffered = false;

// Annex A, table A-1. Level 1b and the levels above 5.1 are not in the record's level list, but the
// check names them as the lowest level that fits. Names and profile names are those of the dialog's
// lists ("4.0", "High10"), so a message names what the user picks.
// clang-format off
constexpr std::array kLevels{
    //         id  name   offered      MaxMBPS   MaxFS   MaxDpbMbs MaxBR   MaxCPB  MV    progressive only
    LevelInfo{10, "1.0", kOffered,    1485,     99,     396,      64,     175,    64,   true},
    LevelInfo{9,  "1b",  kNotOffered, 1485,     99,     396,      128,    350,    64,   true},
    LevelInfo{11, "1.1", kOffered,    3000,     396,    900,      192,    500,    128,  true},
    LevelInfo{12, "1.2", kOffered,    6000,     396,    2376,     384,    1000,   128,  true},
    LevelInfo{13, "1.3", kOffered,    11880,    396,    2376,     768,    2000,   128,  true},
    LevelInfo{20, "2.0", kOffered,    11880,    396,    2376,     2000,   2000,   128,  true},
    LevelInfo{21, "2.1", kOffered,    19800,    792,    4752,     4000,   4000,   256,  false},
    LevelInfo{22, "2.2", kOffered,    20250,    1620,   8100,     4000,   4000,   256,  false},
    LevelInfo{30, "3.0", kOffered,    40500,    1620,   8100,     10000,  10000,  256,  false},
    LevelInfo{31, "3.1", kOffered,    108000,   3600,   18000,    14000,  14000,  512,  false},
    LevelInfo{32, "3.2", kOffered,    216000,   5120,   20480,    20000,  20000,  512,  false},
    LevelInfo{40, "4.0", kOffered,    245760,   8192,   32768,    20000,  25000,  512,  false},
    LevelInfo{41, "4.1", kOffered,    245760,   8192,   32768,    50000,  62500,  512,  false},
    LevelInfo{42, "4.2", kOffered,    522240,   8704,   34816,    50000,  62500,  512,  true},
    LevelInfo{50, "5.0", kOffered,    589824,   22080,  110400,   135000, 135000, 512,  true},
    LevelInfo{51, "5.1", kOffered,    983040,   36864,  184320,   240000, 240000, 512,  true},
    LevelInfo{52, "5.2", kNotOffered, 2073600,  36864,  184320,   240000, 240000, 512,  true},
    LevelInfo{60, "6.0", kNotOffered, 4177920,  139264, 696320,   240000, 240000, 8192, true},
    LevelInfo{61, "6.1", kNotOffered, 8355840,  139264, 696320,   480000, 480000, 8192, true},
    LevelInfo{62, "6.2", kNotOffered, 16711680, 139264, 696320,   800000, 800000, 8192, true},
};
// clang-format on

constexpr const LevelInfo& lastWhere(bool (*wanted)(const LevelInfo&)) {
    // Each match overwrites the one before, so the result is the last match in table order, which
    // is the highest level only while kLevels stays in ascending order. When nothing matches, the
    // first level comes back instead of null.
    const LevelInfo* found = &kLevels.front();
    for (const auto& level : kLevels)
        if (wanted(level))
            found = &level;
    return *found;
}

// Indexed by chroma code minus one, because the codes start at 1.
constexpr std::array<const char*, 4> kChromaFormatNames{"4:0:0", "4:2:0", "4:2:2", "4:4:4"};
constexpr std::array<const char*, 2> kEntropyCodingNames{"CAVLC", "CABAC"};

} // namespace

// The span views a constant with static storage, so callers may keep it for as long as the program
// runs.
std::span<const ProfileInfo> profiles() {
    return kProfiles;
}
std::span<const LevelInfo> levels() {
    return kLevels;
}

const ProfileInfo* findProfile(int profileId) {
    for (const auto& profile : kProfiles)
        if (profile.id == profileId)
            return &profile;
    return nullptr;
}

// Searches the whole table, including levels the record cannot select: 52 yields level 5.2 here,
// while findLevel(52) yields null.
const LevelInfo* findStandardLevel(int levelId) {
    for (const auto& level : kLevels)
        if (level.id == levelId)
            return &level;
    return nullptr;
}

const LevelInfo* findLevel(int levelId) {
    const LevelInfo* level = findStandardLevel(levelId);
    // The null test must come first, since an unknown id has no entry whose offered flag could be
    // read.
    return level && level->offered ? level : nullptr;
}

const LevelInfo& highestOfferedLevel() {
    // Resolved during compilation and bound to an element of kLevels, so the returned reference
    // never dangles. With the present table this is level 5.1, as 5.2 and above are marked
    // kNotOffered.
    static constexpr const LevelInfo& level = lastWhere([](const LevelInfo& l) { return l.offered; });
    return level;
}

const LevelInfo& highestInterlacedLevel() {
    // With the present table this is level 4.1: levels 2.1 to 4.1 allow interlace, and from 4.2
    // upward progressiveOnly is set again.
    static constexpr const LevelInfo& level =
        lastWhere([](const LevelInfo& l) { return !l.progressiveOnly; });
    return level;
}

int maxSideMbs(const LevelInfo& level) {
    const int64_t squareLimit = int64_t{8} * level.maxFrameMbs;
    // The floating-point root is only a first guess and may land one off the true whole number.
    // The two loops then settle it in integers, down while the square is too large and up while
    // the next one still fits. Level 3.1 gives 8 × 3600 = 28800 and a side of 169, since 169² =
    // 28561 fits and 170² = 28900 does not.
    auto side = static_cast<int64_t>(std::sqrt(static_cast<double>(squareLimit)));
    while (side * side > squareLimit)
        --side;
    while ((side + 1) * (side + 1) <= squareLimit)
        ++side;
    return static_cast<int>(side);
}

const char* chromaFormatName(int chromaFormat) {
    // The range test guards the cast, because code 0 or a negative one would turn into a huge
    // index. Code 2 reads entry 1, "4:2:0".
    return chromaFormat >= 1 && chromaFormat <= 4 ? kChromaFormatNames[static_cast<size_t>(chromaFormat - 1)]
                                                  : nullptr;
}

const char* entropyCodingName(int entropyCodingMode) {
    // These codes start at 0 and index the table directly, unlike the chroma codes.
    return entropyCodingMode == 0 || entropyCodingMode == 1
               ? kEntropyCodingNames[static_cast<size_t>(entropyCodingMode)]
               : nullptr;
}

} // namespace qv::encoder
