#include "H264Limits.h"

#include <array>

namespace qv::encoder {
namespace {

// Chroma codes: 1 4:0:0, 2 4:2:0, 3 4:2:2, 4 4:4:4.
constexpr std::array kProfiles{
    //           id name            factor  B      CABAC  inter  wpred  8x8    chroma mono   depth
    ProfileInfo{0, "Baseline", 1000, false, false, false, false, false, 2, false, 8},
    ProfileInfo{1, "Main", 1000, true, true, true, true, false, 2, false, 8},
    ProfileInfo{2, "Extended", 1000, true, false, true, true, false, 2, false, 8},
    ProfileInfo{3, "High", 1250, true, true, true, true, true, 2, true, 8},
    ProfileInfo{4, "High 10", 3000, true, true, true, true, true, 2, true, 10},
    ProfileInfo{5, "High 4:2:2", 4000, true, true, true, true, true, 3, true, 10},
    ProfileInfo{6, "High 4:4:4", 4000, true, true, true, true, true, 4, true, 14},
};

// Annex A, table A-1, in ascending order so the first that fits is the lowest.
constexpr std::array kLevels{
    //         id  name   MaxMBPS  MaxFS  MaxDpbMbs MaxBR  MaxCPB  MV  progressive only
    LevelInfo{10, "1", 1485, 99, 396, 64, 175, 64, true},
    LevelInfo{11, "1.1", 3000, 396, 900, 192, 500, 128, true},
    LevelInfo{12, "1.2", 6000, 396, 2376, 384, 1000, 128, true},
    LevelInfo{13, "1.3", 11880, 396, 2376, 768, 2000, 128, true},
    LevelInfo{20, "2", 11880, 396, 2376, 2000, 2000, 128, true},
    LevelInfo{21, "2.1", 19800, 792, 4752, 4000, 4000, 256, false},
    LevelInfo{22, "2.2", 20250, 1620, 8100, 4000, 4000, 256, false},
    LevelInfo{30, "3", 40500, 1620, 8100, 10000, 10000, 256, false},
    LevelInfo{31, "3.1", 108000, 3600, 18000, 14000, 14000, 512, false},
    LevelInfo{32, "3.2", 216000, 5120, 20480, 20000, 20000, 512, false},
    LevelInfo{40, "4", 245760, 8192, 32768, 20000, 25000, 512, false},
    LevelInfo{41, "4.1", 245760, 8192, 32768, 50000, 62500, 512, false},
    LevelInfo{42, "4.2", 522240, 8704, 34816, 50000, 62500, 512, true},
    LevelInfo{50, "5", 589824, 22080, 110400, 135000, 135000, 512, true},
    LevelInfo{51, "5.1", 983040, 36864, 184320, 240000, 240000, 512, true},
};

} // namespace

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

const LevelInfo* findLevel(int levelId) {
    for (const auto& level : kLevels)
        if (level.id == levelId)
            return &level;
    return nullptr;
}

} // namespace qv::encoder
