// SPDX-License-Identifier: MIT
#include "FormatLimits.h"

#include <algorithm>
#include <array>
#include <bit>

namespace qv::encoder {
namespace {

// Keeps the limits of every delivery format in one constant table and answers questions about a
// row of it. A caller first looks up the row by its video type with findFormat, then hands that
// row to allowsProfile, maxGopFrames or findMode. Each row names a list of picture modes, which
// several rows may share, as the Blu-ray ones do. Nothing here changes at run time, so the
// pointers to rows stay valid for the whole program.
constexpr Fraction kFilm = kFilmRate, kNtsc = kNtscRate, kNtscDouble = kNtscDoubleRate;
// A numerator of zero is the mark for a free rate: matchesMode tests it before comparing, so such
// a mode accepts whatever rate the record has.
constexpr Fraction kAnyRate{0, 1};
// For whole rates only: fps(25) is 25/1. The film and NTSC rates are not whole numbers and come
// from the constants above.
constexpr Fraction fps(int64_t rate) {
    return {rate, 1};
}

// The id must lie in 0 to 31, as a larger or negative shift is undefined; allowsProfile checks
// this before it calls.
constexpr unsigned profileBit(int id) {
    return 1u << id;
}
// One bit for each profile id, so a row can allow several: kMain | kHigh is 2 | 8 = 10. Id 2 has
// no constant, and no row allows it.
constexpr unsigned kBaseline = profileBit(0), kMain = profileBit(1), kHigh = profileBit(3),
                   kHigh10 = profileBit(4), kHigh422 = profileBit(5);

// Short names keep the mode lists readable as tables. A mode marked A accepts both kinds of scan.
constexpr auto P = Scan::Progressive;
constexpr auto I = Scan::Interlaced;
constexpr auto A = Scan::Any;

// 25p and 29.97p at 1080 travel only as interlaced-coded pictures; 30 fps only with the top field first;
// 480-line film only with pulldown to 29.97.
constexpr std::array kBluRayModes{
    VideoMode{1920, 1080, kFilm, P},
    VideoMode{1920, 1080, fps(24), P},
    VideoMode{1920, 1080, fps(25), I},
    VideoMode{1920, 1080, kNtsc, I},
    VideoMode{1920, 1080, fps(30), I, ModeNeed::TopFieldFirst},
    VideoMode{1440, 1080, kFilm, P},
    VideoMode{1440, 1080, fps(24), P},
    VideoMode{1440, 1080, fps(25), I},
    VideoMode{1440, 1080, kNtsc, I},
    VideoMode{1440, 1080, fps(30), I, ModeNeed::TopFieldFirst},
    VideoMode{1280, 720, kFilm, P},
    VideoMode{1280, 720, fps(24), P},
    VideoMode{1280, 720, fps(50), P},
    VideoMode{1280, 720, kNtscDouble, P},
    VideoMode{720, 576, fps(25), I},
    VideoMode{720, 480, kNtsc, I},
    VideoMode{720, 480, kFilm, P, ModeNeed::FilmPulldown},
};
// Narrower than the Blu-ray list at 1080 lines, with no 30 fps modes, and 480 lines appear only as
// interlaced NTSC. In exchange no mode here carries an extra need.
constexpr std::array kAvchdModes{
    VideoMode{1920, 1080, kNtsc, I},      VideoMode{1920, 1080, fps(25), I},
    VideoMode{1920, 1080, kFilm, P},      VideoMode{1920, 1080, fps(24), P},
    VideoMode{1440, 1080, kNtsc, I},      VideoMode{1440, 1080, fps(25), I},
    VideoMode{1440, 1080, kFilm, P},      VideoMode{1440, 1080, fps(24), P},
    VideoMode{1280, 720, kNtscDouble, P}, VideoMode{1280, 720, fps(50), P},
    VideoMode{1280, 720, kFilm, P},       VideoMode{1280, 720, fps(24), P},
    VideoMode{720, 480, kNtsc, I},        VideoMode{720, 576, fps(25), I},
};
// Film, 25 and 30 fps progressive; 50 and 60 fields interlaced at 1080 only.
constexpr std::array kHdDvdModes{
    VideoMode{1920, 1080, kFilm, P},  VideoMode{1920, 1080, fps(24), P}, VideoMode{1920, 1080, fps(25), P},
    VideoMode{1920, 1080, kNtsc, P},  VideoMode{1920, 1080, fps(30), P}, VideoMode{1920, 1080, fps(25), I},
    VideoMode{1920, 1080, kNtsc, I},  VideoMode{1920, 1080, fps(30), I}, VideoMode{1280, 720, kFilm, P},
    VideoMode{1280, 720, fps(24), P}, VideoMode{1280, 720, fps(25), P},  VideoMode{1280, 720, kNtsc, P},
    VideoMode{1280, 720, fps(30), P},
};
// Scan::Any lets one mode stand for both the progressive and the interlaced form of each size.
constexpr std::array kSdDiscModes{VideoMode{720, 480, kNtsc, A}, VideoMode{720, 576, fps(25), A}};
// The modes leave the rate open; the row that uses them bounds it with its maxFps column, 30 for
// the iPod.
constexpr std::array kSmallScreenModes{VideoMode{320, 240, kAnyRate, P}};
constexpr std::array kVgaModes{VideoMode{640, 480, kAnyRate, P}};
constexpr std::array kPspModes{VideoMode{320, 240, kAnyRate, P}, VideoMode{368, 208, kAnyRate, P},
                               VideoMode{480, 272, kAnyRate, P}, VideoMode{480, 270, kAnyRate, P}};
constexpr std::array kOneSegModes{VideoMode{320, 240, kAnyRate, P}, VideoMode{320, 180, kAnyRate, P}};
// The larger size may be coded either way, the 720-line one only progressive. The rows of both
// intra classes have 0 as maxFps.
constexpr std::array kClass50Modes{VideoMode{1440, 1080, kAnyRate, A}, VideoMode{960, 720, kAnyRate, P}};
constexpr std::array kClass100Modes{VideoMode{1920, 1080, kAnyRate, A}, VideoMode{1280, 720, kAnyRate, P}};
constexpr std::array kWebLowModes{VideoMode{320, 240, kAnyRate, P}, VideoMode{480, 270, kAnyRate, P}};

// The severity belongs to the row: the two web video formats use W, all others E.
constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;

// clang-format off
constexpr std::array kFormats{
//  type name                 sev profiles           level  max rate    buffer      gop s  B   refs top  slices pyramid AUD  HRD   intra  CBR   chroma depth entropy maxW  maxH  maxFps modes
    FormatLimits{8,  "Blu-ray",            E, kMain | kHigh,      41, 40000000, 30000000,  1,   3, 4, 6, -1,  4, 0, true,  true,  true,  false, false, 2, 8,  -1, 0,    0,    0,  kBluRayModes},
    FormatLimits{9,  "Blu-ray (HDMV)",     E, kMain | kHigh,      41, 40000000, 30000000,  1,   3, 4, 6, -1,  4, 0, true,  true,  true,  false, false, 2, 8,  -1, 0,    0,    0,  kBluRayModes},
    FormatLimits{64, "HD DVD and Blu-ray", E, kMain | kHigh,      41, 29400000, 30000000,  1,   3, 4, 6, -1,  4, 0, true,  true,  true,  false, false, 2, 8,  -1, 0,    0,    0,  kBluRayModes},
    FormatLimits{7,  "HD DVD",             E, kMain | kHigh,      41, 29400000, 0,         0,   3, -1, -1, -1, 0, 0, true,  false, false, false, false, 2, 8,  -1, 0,    0,    0,  kHdDvdModes},
    FormatLimits{14, "AVCHD",              E, kMain | kHigh,      41, 24000000, 0,         1,   3, 6, 6, -1,  0, 0, true,  true,  true,  false, false, 2, 8,  -1, 0,    0,    0,  kAvchdModes},
    FormatLimits{6,  "SD disc",            E, kMain | kHigh,      30, 9800000,  0,         0,   -1, 6, 6, -1, 0, 0, true,  false, false, false, false, 2, 8,  -1, 0,    0,    0,  kSdDiscModes},
    FormatLimits{13, "iPod",               E, kBaseline,          13, 768000,   0,         0,   0, 1, 1, -1,  0, 0, false, false, false, false, false, 2, 8,  0,  0,    0,    30, kSmallScreenModes},
    FormatLimits{15, "iPod 640x480",       E, kBaseline,          30, 2500000,  0,         0,   0, 1, 1, -1,  0, 0, false, false, false, false, false, 2, 8,  0,  0,    0,    30, kVgaModes},
    FormatLimits{10, "PSP",                E, kMain,              30, 768000,   10000000,  0,   -1, 2, 2, 3, 0, 1, false, false, false, false, false, 2, 8,  -1, 0,    0,    30, kPspModes},
    FormatLimits{20, "PSP 480x272",        E, kMain,              30, 768000,   10000000,  0,   -1, 2, 2, 3, 0, 1, false, false, false, false, false, 2, 8,  -1, 0,    0,    30, kPspModes},
    FormatLimits{21, "PSP 640x480",        E, kMain,              30, 0,        10000000,  0,   -1, 3, 3, -1, 0, 1, false, false, false, false, false, 2, 8,  -1, 0,    0,    30, kVgaModes},
    FormatLimits{16, "1seg",               E, kBaseline,          12, 384000,   0,         0,   0, -1, -1, -1, 0, 0, false, false, false, false, false, 2, 8,  0,  0,    0,    15, kOneSegModes},
    FormatLimits{17, "Intra High 10",      E, kHigh10,            0,  0,        0,         0,   0, -1, -1, -1, 0, 0, false, false, false, true,  false, 0, 0,  -1, 0,    0,    0,  {}},
    FormatLimits{18, "Intra class 50",     E, kHigh10,            0,  0,        0,         0,   0, -1, -1, -1, 0, 0, false, false, false, true,  true,  2, 10, 1,  0,    0,    0,  kClass50Modes},
    FormatLimits{19, "Intra class 100",    E, kHigh422,           0,  0,        0,         0,   0, -1, -1, -1, 0, 0, false, false, false, true,  true,  3, 10, 0,  0,    0,    0,  kClass100Modes},
    FormatLimits{22, "DivX HD",            E, kHigh | kMain,      40, 20000000, 25000000,  4,   3, -1, -1, -1, 0, 0, true,  false, false, false, false, 2, 8,  -1, 1920, 1080, 0,  {}},
    FormatLimits{23, "Web video (low resolution)",  W, kBaseline | kMain, 0, 400000, 0,  0,   -1, -1, -1, -1, 0, 0, true,  false, false, false, false, 2, 8,  -1, 0,    0,    0,  kWebLowModes},
    FormatLimits{24, "Web video (high resolution)", W, kMain | kHigh,     0, 2500000, 0, 0,   -1, -1, -1, -1, 0, 0, true,  false, false, false, false, 2, 8,  -1, 1280, 720,  0,  {}},
};
// clang-format on

// The profile rules have a format for one allowed profile and one for two.
static_assert(std::ranges::all_of(kFormats,
                                  [](const FormatLimits& f) { return std::popcount(f.profileMask) <= 2; }));

// Sizes must agree exactly, with no tolerance and no swapping of width and height. For the scan, a
// Progressive mode makes the inner comparison false, which equals interlaced only when that is
// false too. So 1920x1080 at 25 fps fits the Blu-ray list when interlaced, but not when
// progressive.
bool matchesMode(const VideoMode& mode, int width, int height, Fraction frameRate, bool interlaced) {
    return mode.width == width && mode.height == height &&
           (mode.frameRate.numerator == 0 || sameRate(mode.frameRate, frameRate)) &&
           (mode.scan == Scan::Any || (mode.scan == Scan::Interlaced) == interlaced);
}

} // namespace

// The types in the table are distinct, so the first hit is the only one. An unknown type gives
// null, which must be handled before the row is passed on, because the other functions take it by
// reference.
const FormatLimits* findFormat(int videoType) {
    for (const auto& format : kFormats)
        if (format.videoType == videoType)
            return &format;
    // Rows are found by value, not by position, so their order in the table is free.
    return nullptr;
}

// The range test comes first so that the shift stays defined; ids such as -1 or 32 are simply
// refused. With the Blu-ray mask of 10, id 3 gives bit 8 and is allowed, while id 0 gives bit 1
// and is not.
bool allowsProfile(const FormatLimits& format, int profileId) {
    return profileId >= 0 && profileId < 32 && (format.profileMask & profileBit(profileId)) != 0;
}

// A GOP of one second at 29.97 fps holds 30 pictures: the limit rounds up.
int64_t maxGopFrames(const FormatLimits& format, Fraction frameRate) {
    // DivX HD's 4 seconds at 25 fps make 100 pictures. A row with 0 seconds yields 0 at any rate.
    return productRoundedUp(format.maxGopSeconds, frameRate);
}

// The returned mode also carries its need, such as TopFieldFirst for 1080 lines at 30 fps on
// Blu-ray. That need is not tested here, so a match alone does not show that the record meets it.
const VideoMode* findMode(const FormatLimits& format, int width, int height, Fraction frameRate,
                          bool interlaced) {
    for (const auto& mode : format.modes)
        if (matchesMode(mode, width, height, frameRate, interlaced))
            return &mode;
    // Null has two causes: no mode fits, or the row lists none, as for DivX HD. Look at whether
    // format.modes is empty to tell them apart.
    return nullptr;
}

} // namespace qv::encoder
