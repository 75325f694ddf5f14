// SPDX-License-Identifier: MIT
// The importer library through its two C entry points, against ffprobe's reading of the same files.

#include "qv_config_avc/qv_mpegin.h"

#include "importer/Ffprobe.h"
#include "importer/StreamFolder.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using qv::testing::ffprobeVideo;
using qv::testing::streamFile;

// Reads the fixture's clips, damaged copies and files built here through mpegInInfoInit and
// mpegInGetInfo, and checks the result code and the filled struct. Most tests go through read,
// which sets the struct's size, initialises it and then asks for the file; the tests of arguments
// and struct sizes call the entry points directly. Expected values come from ffprobe's reading of
// the same file or are written out in the test. Other tests watch the process instead: its peak
// memory and what it prints to stderr.
struct Reading {
    int32_t result = -1;
    MpegInStreamInfo info{};
};

// The size goes in before mpegInInfoInit, which refuses a struct that states too small a one. That
// call is checked with EXPECT because gtest's ASSERT macros need a function returning void.
Reading read(const std::string& path) {
    Reading reading;
    reading.info.size = sizeof reading.info;
    EXPECT_EQ(mpegInInfoInit(&reading.info), MPEGIN_OK);
    reading.result = mpegInGetInfo(path.c_str(), &reading.info);
    return reading;
}

// The reading, and how many KB the process's peak memory grew by during it.
Reading readMeasuringPeak(const std::string& path, long& peakGrowth) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Reading reading = read(path);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the highest memory use of the process so far, in KB on Linux, and does not fall
    // again. If it stood at 90000 and the reading reaches 120000, the growth is 30000; a reading
    // that stays below the earlier peak gives 0.
    peakGrowth = after.ru_maxrss - before.ru_maxrss;
    return reading;
}

// The terms are not reduced, so 60/2 and 30/1 differ. A comparison through this function checks
// the exact numerator and denominator, not just the ratio.
std::string fraction(int32_t num, int32_t den) {
    return std::to_string(num) + "/" + std::to_string(den);
}

// Ties a pixel format, as ffprobe names it, to the chroma format and bit depth the importer has to
// report. One depth serves luma and chroma alike.
struct Samples {
    const char* pixelFormat;
    int32_t chroma;
    int32_t bits;
};
// A clip whose pixel format has no row here fails the test, so a new kind of clip needs its row
// first.
constexpr std::array<Samples, 7> kSamples{{
    {"yuv420p", MPEGIN_CHROMA_420, 8},
    {"yuv422p", MPEGIN_CHROMA_422, 8},
    {"yuv444p", MPEGIN_CHROMA_444, 8},
    {"gbrp", MPEGIN_CHROMA_444, 8}, // RGB-coded 4:4:4
    {"yuv420p10le", MPEGIN_CHROMA_420, 10},
    {"yuv422p10le", MPEGIN_CHROMA_422, 10},
    {"gray", MPEGIN_CHROMA_400, 8},
}};

// Every kind of video file the dialog offers, as the fixture made it.
class StreamFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(StreamFiles, ReadsWhatFfprobeReads) {
    const std::string path = streamFile(GetParam());
    auto probe = ffprobeVideo(path);
    // Looking up an absent member gives an empty string, so without this stop a failed ffprobe run
    // would show up as a row of puzzling mismatches below.
    ASSERT_FALSE(probe["width"].empty()) << "ffprobe read nothing from " << path;
    const Reading reading = read(path);
    ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
    const MpegInStreamInfo& info = reading.info;
    EXPECT_STREQ(info.reason, "");

    EXPECT_EQ(std::to_string(info.width), probe["width"]);
    EXPECT_EQ(std::to_string(info.height), probe["height"]);
    EXPECT_EQ(fraction(info.frame_rate_num, info.frame_rate_den), probe["avg_frame_rate"]);
    const std::string sar = probe["sample_aspect_ratio"];
    // ffprobe may give no pixel shape, "N/A" or 0:1 when the stream does not state one; the
    // importer must then report square pixels, 1:1.
    EXPECT_EQ(std::to_string(info.sar_width) + ":" + std::to_string(info.sar_height),
              sar.empty() || sar == "N/A" || sar == "0:1" ? "1:1" : sar);

    const std::string order = probe["field_order"];
    // The first letter of ffprobe's two-letter order decides what is expected: tt and tb count as
    // top field first, bb and bt as bottom field first.
    if (order == "progressive") {
        EXPECT_EQ(info.scan, MPEGIN_SCAN_PROGRESSIVE);
    } else if (order == "tt" || order == "tb") {
        EXPECT_EQ(info.scan, MPEGIN_SCAN_INTERLACED);
        EXPECT_EQ(info.field_order, MPEGIN_FIELDS_TOP_FIRST);
    } else if (order == "bb" || order == "bt") {
        EXPECT_EQ(info.scan, MPEGIN_SCAN_INTERLACED);
        EXPECT_EQ(info.field_order, MPEGIN_FIELDS_BOTTOM_FIRST);
    } else {
        // MPEG-1 has only whole pictures, which ffprobe leaves unsaid.
        EXPECT_EQ(probe["codec_name"], "mpeg1video");
        EXPECT_EQ(info.scan, MPEGIN_SCAN_PROGRESSIVE);
    }
    EXPECT_EQ(info.pulldown, MPEGIN_PULLDOWN_NONE);
    // Steady clips, upright, of one size.
    EXPECT_EQ(info.rotation, 0);
    EXPECT_EQ(info.frame_rate_varies, 0);
    EXPECT_EQ(info.later_width, 0);
    EXPECT_EQ(info.later_height, 0);

    const auto samples = std::find_if(kSamples.begin(), kSamples.end(),
                                      [&](const Samples& s) { return probe["pix_fmt"] == s.pixelFormat; });
    // This has to stop the test, since samples is dereferenced right below and would point past
    // the table.
    ASSERT_NE(samples, kSamples.end()) << probe["pix_fmt"];
    EXPECT_EQ(info.chroma_format, samples->chroma);
    EXPECT_EQ(info.bit_depth_luma, samples->bits);
    EXPECT_EQ(info.bit_depth_chroma, samples->bits);

    EXPECT_STREQ(info.codec, probe["codec_name"].c_str());
    EXPECT_STREQ(info.container, probe["format.format_name"].c_str());
    // ffprobe gives seconds with a fraction and the struct holds whole milliseconds, so "0.120000"
    // must read as 120, give or take 1 for rounding. A duration or bit rate that ffprobe does not
    // know must be -1, not 0.
    const std::string duration = probe["format.duration"];
    if (duration.empty() || duration == "N/A")
        EXPECT_EQ(info.duration_ms, -1);
    else
        EXPECT_NEAR(double(info.duration_ms), std::stod(duration) * 1000, 1.0);
    const std::string bitRate = probe["format.bit_rate"];
    EXPECT_EQ(info.bit_rate, bitRate.empty() || bitRate == "N/A" ? -1 : std::stoll(bitRate));
}

// The test also expects no pulldown, no rotation, a steady rate and one picture size. Clips that
// break one of these belong in tests of their own, as further down.
INSTANTIATE_TEST_SUITE_P(Importer, StreamFiles,
                         ::testing::Values("pal-interlaced.m2p", "pal-film.mpg", "ntsc-interlaced.vob",
                                           "ntsc.m2t", "ntsc-wide.ts", "elementary.m2v", "elementary.mpv",
                                           "studio-422.mxf", "mpeg1.mpeg", "h264-1080.mp4",
                                           "h264-720-10bit.m4p", "h264-1080i-422-10bit.m2t",
                                           "h264-576i-bff.trp", "h264-422.ts", "h264-anamorphic.mp4",
                                           "h264-20fps.mp4", "h264-444.ts", "h264-rgb.mp4"));

// The fixture's files hold what they were made with, so a wrong ffprobe reading would show too.
TEST(Importer, ReadsTheDisplayedPictureOfA1088LineStream) {
    // H.264 codes whole blocks of 16 lines, so 1080 lines are stored as 68 x 16 = 1088 and the
    // last 8 are cropped. The importer must give the cropped height.
    const Reading reading = read(streamFile("h264-1080.mp4"));
    ASSERT_EQ(reading.result, MPEGIN_OK);
    EXPECT_EQ(reading.info.width, 1920);
    EXPECT_EQ(reading.info.height, 1080);
    const Reading wide = read(streamFile("pal-interlaced.m2p"));
    // This is the pixel shape of a 16:9 picture on 720 x 576: 16/9 x 576/720 = 64/45.
    EXPECT_EQ(fraction(wide.info.sar_width, wide.info.sar_height), "64/45");
}

// ffprobe's repeat flags of the first pictures, and the rate of its stream.
TEST(Importer, SoftPulldownIsFilmAtItsOwnRate) {
    for (const char* name : {"soft-pulldown.m2v", "soft-pulldown.vob"}) {
        const std::string path = streamFile(name);
        const qv::testing::TempFolder scratch;
        std::string repeats =
            qv::testing::runProgram(
                "ffprobe", {"-v", "error", "-show_entries", "frame=repeat_pict", "-of", "csv=p=0", path},
                scratch)
                .out;
        // ffprobe prints one value a line. Dropping everything but 0 and 1 joins them into one
        // string, whatever the line ends are.
        std::erase_if(repeats, [](char c) { return c != '0' && c != '1'; });
        EXPECT_EQ(repeats.substr(0, 4), "1010") << name; // every other picture repeats a field
        auto probe = ffprobeVideo(path);
        EXPECT_EQ(probe["avg_frame_rate"], "30000/1001") << name; // the rate the pictures play at

        const Reading reading = read(path);
        ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
        EXPECT_EQ(reading.info.pulldown, MPEGIN_PULLDOWN_3_2) << name;
        // With 3:2 pulldown four film pictures fill ten fields, which is five frames, so the
        // film's own rate is 30000/1001 x 4/5 = 24000/1001.
        EXPECT_EQ(fraction(reading.info.frame_rate_num, reading.info.frame_rate_den), "24000/1001") << name;
        EXPECT_EQ(reading.info.scan, MPEGIN_SCAN_PROGRESSIVE) << name;
    }
    // The same film without the repeats.
    const Reading film = read(streamFile("film.m2v"));
    // The rate is the same as above, so here the pulldown value is what tells plain film from film
    // with repeat flags.
    EXPECT_EQ(film.info.pulldown, MPEGIN_PULLDOWN_NONE);
    EXPECT_EQ(fraction(film.info.frame_rate_num, film.info.frame_rate_den), "24000/1001");

    // Film on 625 lines with a field repeated every twelfth picture is not 3:2 film: its pictures play
    // at 25 (ffprobe averages the first ones to a rate between 24 and 25).
    const Reading repeats = read(streamFile("pal-repeats.m2v"));
    ASSERT_EQ(repeats.result, MPEGIN_OK) << repeats.info.reason;
    EXPECT_EQ(repeats.info.pulldown, MPEGIN_PULLDOWN_NONE);
    EXPECT_EQ(fraction(repeats.info.frame_rate_num, repeats.info.frame_rate_den), "25/1");
}

// ffprobe's value of one entry of the first video stream ("stream_side_data=rotation"), or empty.
std::string ffprobeEntry(const std::string& path, const std::string& entries) {
    // The output options leave out the section lines and the key, so that the bare value remains.
    // The folder is there for runProgram and goes away with this call.
    const qv::testing::TempFolder scratch;
    std::string value = qv::testing::runProgram("ffprobe",
                                                {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                 entries, "-of", "default=nw=1:nk=1", path},
                                                scratch)
                            .out;
    // Takes off line ends at the back only, including a carriage return; one between two values
    // would stay.
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

TEST(Importer, ARotatedClipIsReadAsItIsShown) {
    const std::string path = streamFile("phone-upright.mp4");
    // Stored lying on its side, with a display matrix that turns it a quarter clockwise.
    EXPECT_EQ(ffprobeEntry(path, "stream_side_data=rotation"), "-90");
    EXPECT_EQ(ffprobeEntry(path, "stream=width"), "320");
    const Reading reading = read(path);
    ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
    // The importer counts the turn clockwise, where ffprobe says -90 for the same matrix. Width
    // and height are given as shown, so the stored width of 320 becomes the height.
    EXPECT_EQ(reading.info.rotation, 90);
    EXPECT_EQ(reading.info.width, 240);
    EXPECT_EQ(reading.info.height, 320);
    EXPECT_EQ(fraction(reading.info.frame_rate_num, reading.info.frame_rate_den), "30/1");
}

TEST(Importer, AVariableRateIsTheRateMostFramesKeep) {
    const std::string path = streamFile("variable-rate.mp4");
    EXPECT_NE(ffprobeVideo(path)["avg_frame_rate"], "30/1"); // the average of 30 and 7.5 a second
    const Reading reading = read(path);
    ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
    // The flag has to be set even though a normal rate is reported, since it alone says that the
    // rate does not hold throughout. Frames of uneven length must not be taken for pulldown
    // either.
    EXPECT_EQ(reading.info.frame_rate_varies, 1);
    EXPECT_EQ(fraction(reading.info.frame_rate_num, reading.info.frame_rate_den), "30/1");
    EXPECT_EQ(reading.info.pulldown, MPEGIN_PULLDOWN_NONE);
}

TEST(Importer, ASizeThatChangesMidwayIsSaid) {
    const Reading reading = read(streamFile("size-change.m2v"));
    ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
    EXPECT_EQ(reading.info.width, 352);
    EXPECT_EQ(reading.info.height, 288);
    // The first size stays in width and height and the next one goes here. Both later fields are 0
    // for a clip that keeps its size.
    EXPECT_EQ(reading.info.later_width, 720);
    EXPECT_EQ(reading.info.later_height, 576);
    EXPECT_EQ(reading.info.frame_rate_varies, 0);
}

struct Refusal {
    const char* name; // in the fixture's folder, or an absolute name
    int32_t result;
    const char* reason; // part of the reason text
};

class RefusedFiles : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedFiles, GiveTheirReasonAndNothingElse) {
    const Refusal& refusal = GetParam();
    // A name without a leading slash is looked up in the fixture's folder. That includes the one
    // written like a web address, which is thus treated as an ordinary file name and not found.
    const std::string path = refusal.name[0] == '/' ? refusal.name : streamFile(refusal.name);
    const Reading reading = read(path);
    EXPECT_EQ(reading.result, refusal.result) << reading.info.reason;
    EXPECT_NE(std::string(reading.info.reason).find(refusal.reason), std::string::npos)
        << reading.info.reason;
    // A refused file must leave the picture fields as mpegInInfoInit set them, so a caller does
    // not find half a reading.
    EXPECT_EQ(reading.info.width, 0);
    EXPECT_EQ(reading.info.scan, MPEGIN_SCAN_UNKNOWN);
}

// The test names use the row's index because gtest allows only letters, digits and underscores
// there, which rules out the file names. A row put in between renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Importer, RefusedFiles,
    ::testing::Values(Refusal{"audio-only.mp2", MPEGIN_ERROR_NO_VIDEO, "no video stream"},
                      Refusal{"audio-only.m4p", MPEGIN_ERROR_NO_VIDEO, "no video stream"},
                      Refusal{"empty.ts", MPEGIN_ERROR_UNREADABLE, "empty"},
                      Refusal{"junk.mpg", MPEGIN_ERROR_UNREADABLE, "not a media file"},
                      Refusal{"truncated.mp4", MPEGIN_ERROR_UNREADABLE, "not a media file"},
                      Refusal{"playlist.ts", MPEGIN_ERROR_UNREADABLE, "not a video file of a kind"},
                      Refusal{"missing.ts", MPEGIN_ERROR_NOT_A_FILE, "No such file"},
                      Refusal{"/tmp", MPEGIN_ERROR_NOT_A_FILE, "folder"},
                      Refusal{"/dev/zero", MPEGIN_ERROR_NOT_A_FILE, "device"},
                      Refusal{"http://localhost/clip.ts", MPEGIN_ERROR_NOT_A_FILE, "No such file"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return "case" + std::to_string(param.index); });

TEST(Importer, RefusesAFifoWithoutWaitingForAWriter) {
    qv::testing::TempFolder folder;
    const std::string fifo = folder.file("clip.ts");
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // here, so an importer that simply opened the path would hang this test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Reading reading = read(fifo);
    EXPECT_EQ(reading.result, MPEGIN_ERROR_NOT_A_FILE);
    EXPECT_NE(std::string(reading.info.reason).find("pipe"), std::string::npos);
}

TEST(Importer, ReadsWhatATruncatedStreamStillHolds) {
    // A transport stream cut after its first packets still names the picture of its sequence header.
    const Reading reading = read(streamFile("truncated.ts"));
    // Either outcome is accepted, but each has its duty: a success must bring the right width, a
    // refusal must say why.
    if (reading.result == MPEGIN_OK) {
        EXPECT_EQ(reading.info.width, 720);
    } else {
        EXPECT_EQ(reading.result, MPEGIN_ERROR_UNREADABLE);
        EXPECT_STRNE(reading.info.reason, "");
    }
}

// Copies of real files cut short or with bytes overwritten: each is read or refused with a reason, and
// never crashes, hangs or leaks (the sanitizer build runs this too).
TEST(Importer, DamagedCopiesAreReadOrRefusedWithAReason) {
    qv::testing::TempFolder folder;
    // The fixed seed repeats the same damage on every run with the same standard library, so a
    // failure can be reproduced from the name and variant printed.
    std::mt19937 random(11);
    for (const char* name : {"ntsc.m2t", "pal-interlaced.m2p", "studio-422.mxf", "h264-1080.mp4",
                             "h264-1080i-422-10bit.m2t", "elementary.m2v"}) {
        const std::string original = qv::testing::readFile(streamFile(name));
        ASSERT_GT(original.size(), 4096u) << name;
        for (int variant = 0; variant < 8; ++variant) {
            std::string damaged = original;
            // Even variants are cut to between 1 byte and one less than the whole. Odd ones keep
            // their length and get 64 random bytes at random places; a place may come up twice, so
            // up to 64 bytes differ.
            if (variant % 2 == 0) {
                damaged.resize(std::uniform_int_distribution<std::size_t>(1, original.size() - 1)(random));
            } else {
                std::uniform_int_distribution<std::size_t> at(0, original.size() - 1);
                for (int i = 0; i < 64; ++i)
                    damaged[at(random)] = static_cast<char>(random());
            }
            // The name keeps the original's extension at its end, and each variant overwrites the
            // one before.
            const std::string path = folder.file(std::string("damaged-") + name);
            qv::testing::writeFile(path, damaged);
            const Reading reading = read(path);
            if (reading.result != MPEGIN_OK)
                EXPECT_STRNE(reading.info.reason, "") << name << " variant " << variant;
            else
                EXPECT_GT(reading.info.width, 0) << name << " variant " << variant;
        }
    }
}

// An MP4 whose chunk table claims 800 MB: a sparse file holds it in a few KB on disk, but reading the
// table in full would hold all of it in memory.
TEST(Importer, AHeaderClaimingHundredsOfMegabytesIsNotReadInFull) {
    qv::testing::TempFolder folder;
    const uint64_t entries = 100'000'000;
    std::string head;
    // MP4 stores numbers with the highest byte first, so 512 is written as 00 00 02 00. Only the
    // low 32 bits of the value are used.
    const auto put32 = [&](uint64_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            head += static_cast<char>((value >> shift) & 0xFF);
    };
    // Writes the 8 bytes that start a box. The size counts these 8 bytes as well as the contents,
    // and the type must have four characters.
    const auto box = [&](uint64_t size, const char* type) {
        put32(size);
        head += type;
    };
    // 8 bytes of box header, 4 of version and flags and 4 for the entry count make 16; each entry
    // is a 64-bit offset of 8 bytes. The table thus claims 800000016 bytes.
    const uint64_t table = 16 + 8 * entries;
    // 20 is the header's 8 bytes plus three fields of 4: the brand, its version and one compatible
    // brand.
    box(20, "ftyp");
    head += "isom";
    put32(512);
    head += "isom";
    box(1, "moov"); // the size follows in 64 bits
    // The 16 bytes are this box's own header with its 64-bit size, the 32 are the four nested
    // headers of 8. The sum, 800000064, would fit in 32 bits, so the upper half written here is 0.
    put32((16 + 32 + table) >> 32);
    put32((16 + 32 + table) & 0xFFFFFFFF);
    // Each box holds just the next one, so the sizes step down by 8: 800000048 for trak, then
    // 800000040, 800000032 and 800000024 for stbl, which leaves exactly the table's 800000016.
    uint64_t inner = 32 + table;
    for (const char* type : {"trak", "mdia", "minf", "stbl"}) {
        box(inner, type);
        inner -= 8;
    }
    box(table, "co64");
    put32(0);
    put32(entries);
    const std::string path = folder.file("claims.mp4");
    qv::testing::writeFile(path, head);
    // head ends right after the entry count, so this adds room for exactly the entries claimed.
    // The sizes therefore agree with the file's length, and the refusal has to come from the
    // table's size, not from a file cut short.
    std::filesystem::resize_file(path, head.size() + 8 * entries);

    long peakGrowth = 0;
    const Reading reading = readMeasuringPeak(path, peakGrowth);
    EXPECT_EQ(reading.result, MPEGIN_ERROR_UNREADABLE);
    EXPECT_NE(std::string(reading.info.reason).find("larger than"), std::string::npos) << reading.info.reason;
    // 200 x 1024 KB is about a quarter of the 800 MB the table would take, which leaves room for
    // the importer's ordinary needs.
    EXPECT_LT(peakGrowth, 200 * 1024) << "KB more at the peak";
}

// A few KB of H.264 whose parameters claim 16000 x 16000: the size is read as claimed (the check then says
// that no level allows it), but no decoder sets up pictures of that size (most of a gigabyte).
TEST(Importer, APictureSizeBeyondEveryLevelIsNotDecoded) {
    long peakGrowth = 0;
    const Reading reading = readMeasuringPeak(streamFile("claims-16000.mpv"), peakGrowth);
    if (reading.result == MPEGIN_OK)
        EXPECT_EQ(reading.info.width, 16000);
    else
        EXPECT_STRNE(reading.info.reason, "");
    // The limit is 307200 KB, about 315 million bytes. One 8-bit 4:2:0 picture of the claimed size
    // would already need 16000 x 16000 x 1.5 = 384 million.
    EXPECT_LT(peakGrowth, 300 * 1024) << "KB more at the peak";
}

TEST(Importer, PrintsNothingEvenForDamagedFiles) {
    qv::testing::TempFolder folder;
    const std::string captured = folder.file("stderr");
    const int saved = dup(STDERR_FILENO);
    const int sink = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Checked before the swap, so a file that cannot be opened ends the test with stderr still in
    // place.
    ASSERT_GE(sink, 0);
    // The swap is made on the descriptor itself, so it also catches what C libraries write, not
    // just output through C++ streams.
    dup2(sink, STDERR_FILENO);
    for (const char* name : {"junk.mpg", "truncated.mp4", "truncated.ts", "playlist.ts", "ntsc.m2t"})
        read(streamFile(name));
    // The real stderr is put back before the check, so later tests print where they should.
    dup2(saved, STDERR_FILENO);
    close(sink);
    close(saved);
    EXPECT_EQ(qv::testing::readFile(captured), "");
}

TEST(Importer, ArgumentsItCannotUse) {
    MpegInStreamInfo info{};
    EXPECT_EQ(mpegInInfoInit(nullptr), MPEGIN_ERROR_ARGUMENT);
    info.size = MPEGIN_INFO_FIRST_SIZE - 1; // a caller that knows less than the first version
    EXPECT_EQ(mpegInInfoInit(&info), MPEGIN_ERROR_ARGUMENT);
    // mpegInGetInfo has to check the size itself too, as a caller may come to it after a failed
    // mpegInInfoInit.
    EXPECT_EQ(mpegInGetInfo(streamFile("ntsc.m2t").c_str(), &info), MPEGIN_ERROR_ARGUMENT);
    // With the size now right, each refusal below is due to the null or empty argument.
    info.size = sizeof info;
    EXPECT_EQ(mpegInGetInfo(streamFile("ntsc.m2t").c_str(), nullptr), MPEGIN_ERROR_ARGUMENT);
    EXPECT_EQ(mpegInGetInfo(nullptr, &info), MPEGIN_ERROR_ARGUMENT);
    EXPECT_EQ(mpegInGetInfo("", &info), MPEGIN_ERROR_ARGUMENT);
    // The struct started out zeroed, so any text here was written by the refused calls above.
    EXPECT_STRNE(info.reason, "");
}

TEST(Importer, ACallerOfTheFirstVersionGetsItsPartOnly) {
    // Built against the first version: the struct ends after the reason.
    std::array<unsigned char, sizeof(MpegInStreamInfo)> bytes;
    // The filling marks every byte, so a write past the size the caller states shows up as a
    // changed byte in the loop at the end.
    bytes.fill(0xAB);
    auto* info = reinterpret_cast<MpegInStreamInfo*>(bytes.data());
    info->size = MPEGIN_INFO_FIRST_SIZE;
    ASSERT_EQ(mpegInInfoInit(info), MPEGIN_OK);
    ASSERT_EQ(mpegInGetInfo(streamFile("phone-upright.mp4").c_str(), info), MPEGIN_OK);
    EXPECT_EQ(info->size, MPEGIN_INFO_FIRST_SIZE);
    EXPECT_EQ(info->width, 240);
    for (std::size_t at = MPEGIN_INFO_FIRST_SIZE; at < bytes.size(); ++at)
        EXPECT_EQ(bytes[at], 0xAB) << at;
}

TEST(Importer, WritesNoFurtherThanTheCallersStructAndKeepsItsSize) {
    // A caller built against a later, longer struct: the library fills what it knows and leaves the rest.
    struct Longer {
        // The known part comes first, so its address is also that of the longer struct, and the
        // bytes after it lie where an overrun would land.
        MpegInStreamInfo known;
        std::array<unsigned char, 32> later;
    } longer;
    std::memset(&longer, 0xAB, sizeof longer);
    longer.known.size = sizeof longer;
    ASSERT_EQ(mpegInInfoInit(&longer.known), MPEGIN_OK);
    // The size must stay the caller's own and not become the length the library knows. The checks
    // after it show that the 0xAB filling gave way to real defaults: 0, -1 or "unknown", depending
    // on the field.
    EXPECT_EQ(longer.known.size, sizeof longer);
    EXPECT_EQ(longer.known.width, 0);
    EXPECT_EQ(longer.known.duration_ms, -1);
    EXPECT_EQ(longer.known.pulldown, MPEGIN_PULLDOWN_UNKNOWN);
    ASSERT_EQ(mpegInGetInfo(streamFile("ntsc.m2t").c_str(), &longer.known), MPEGIN_OK);
    EXPECT_EQ(longer.known.size, sizeof longer);
    EXPECT_EQ(longer.known.width, 720);
    for (unsigned char byte : longer.later)
        EXPECT_EQ(byte, 0xAB);
}

// DVD information files, made byte by byte: the magic, then the video attributes at 0x100 (manager) or
// 0x200 (title set).
std::string infoFile(const char* magic, unsigned first, unsigned second) {
    // 0x800 is 2048 bytes, one DVD sector. Everything but the magic and the two attribute bytes
    // stays zero.
    std::string bytes(0x800, '\0');
    std::memcpy(bytes.data(), magic, std::strlen(magic));
    // Going through std::string compares the text; == on two char pointers would compare
    // addresses.
    const std::size_t at = std::string(magic) == "DVDVIDEO-VTS" ? 0x200 : 0x100;
    bytes[at] = static_cast<char>(first);
    bytes[at + 1] = static_cast<char>(second);
    return bytes;
}

// The magic and the two attribute bytes are what goes into the file; the remaining members are
// what the importer must make of them.
struct InfoFileCase {
    const char* magic;
    unsigned first, second;
    int32_t width, height, rateNum, rateDen, sarWidth, sarHeight, scan, pulldown;
    const char* codec;
};

class DvdInfoFiles : public ::testing::TestWithParam<InfoFileCase> {};

TEST_P(DvdInfoFiles, GiveTheirVideoAttributes) {
    const InfoFileCase& c = GetParam();
    qv::testing::TempFolder folder;
    // The title set cases are written under this name too, so the magic inside the file must
    // decide where the attributes lie. No video object lies beside it, so the attributes are all
    // there is to read.
    const std::string path = folder.file("VIDEO_TS.IFO");
    qv::testing::writeFile(path, infoFile(c.magic, c.first, c.second));
    const Reading reading = read(path);
    ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
    const MpegInStreamInfo& info = reading.info;
    EXPECT_EQ(info.width, c.width);
    EXPECT_EQ(info.height, c.height);
    EXPECT_EQ(fraction(info.frame_rate_num, info.frame_rate_den), fraction(c.rateNum, c.rateDen));
    EXPECT_EQ(fraction(info.sar_width, info.sar_height), fraction(c.sarWidth, c.sarHeight));
    EXPECT_EQ(info.scan, c.scan);
    EXPECT_EQ(info.pulldown, c.pulldown);
    EXPECT_EQ(info.chroma_format, MPEGIN_CHROMA_420);
    EXPECT_EQ(info.bit_depth_luma, 8);
    EXPECT_STREQ(info.codec, c.codec);
    EXPECT_STREQ(info.container, "dvd-ifo");
}

constexpr int32_t kP = MPEGIN_SCAN_PROGRESSIVE, kI = MPEGIN_SCAN_INTERLACED;
// The expected pixel shapes follow from the picture: 4:3 on 704 x 480 gives 4/3 x 480/704 = 10/11,
// and 352 x 240 gives the same, being half as large each way.
INSTANTIATE_TEST_SUITE_P(Importer, DvdInfoFiles,
                         ::testing::Values(
                             // MPEG-2, PAL, 16:9, 720 wide, camera.
                             InfoFileCase{"DVDVIDEO-VMG", 0x5C, 0x00, 720, 576, 25, 1, 64, 45, kI,
                                          MPEGIN_PULLDOWN_NONE, "mpeg2video"},
                             // MPEG-2, NTSC, 4:3, 704 wide, film: stored at 23.976 with pulldown.
                             InfoFileCase{"DVDVIDEO-VTS", 0x40, 0x05, 704, 480, 24000, 1001, 10, 11, kP,
                                          MPEGIN_PULLDOWN_3_2, "mpeg2video"},
                             // MPEG-1, NTSC, 4:3, 352 × 240.
                             InfoFileCase{"DVDVIDEO-VTS", 0x00, 0x0C, 352, 240, 30000, 1001, 10, 11, kI,
                                          MPEGIN_PULLDOWN_NONE, "mpeg1video"}),
                         [](const ::testing::TestParamInfo<InfoFileCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

TEST(Importer, RefusesDvdInfoFilesWithImpossibleAttributes) {
    qv::testing::TempFolder folder;
    const std::string path = folder.file("VTS_01_0.IFO");
    // The last one is cut to 0x201 bytes: the first attribute byte, at 0x200, is still there, but
    // the second is gone.
    for (const std::string& bytes :
         {infoFile("DVDVIDEO-VTS", 0x80, 0), infoFile("DVDVIDEO-VTS", 0x60, 0),
          infoFile("DVDVIDEO-VTS", 0x44, 0), infoFile("DVDVIDEO-VTS", 0, 0).substr(0, 0x201)}) {
        qv::testing::writeFile(path, bytes);
        const Reading reading = read(path);
        EXPECT_EQ(reading.result, MPEGIN_ERROR_UNREADABLE);
        EXPECT_NE(std::string(reading.info.reason).find("DVD information file"), std::string::npos)
            << reading.info.reason;
    }
}

TEST(Importer, PrefersTheTitleSetsFirstVideoObject) {
    // The information file says NTSC 4:3; the video object beside it is PAL 16:9, top field first.
    qv::testing::TempFolder folder;
    qv::testing::writeFile(folder.file("VTS_01_0.IFO"), infoFile("DVDVIDEO-VTS", 0x40, 0x00));
    // A copy, because the test overwrites it further down and the fixture's own file must stay
    // whole. The shared VTS_01 prefix is what ties it to the information file.
    std::filesystem::copy_file(streamFile("pal-interlaced.m2p"), folder.file("VTS_01_1.VOB"));
    const Reading reading = read(folder.file("VTS_01_0.IFO"));
    ASSERT_EQ(reading.result, MPEGIN_OK) << reading.info.reason;
    // The information file alone would give 480 lines, as the last part of this test shows, so 576
    // proves that the video object was read. The container name says the same: "mpeg" here,
    // "dvd-ifo" for the fallback.
    EXPECT_EQ(reading.info.height, 576);
    EXPECT_EQ(fraction(reading.info.sar_width, reading.info.sar_height), "64/45");
    EXPECT_EQ(reading.info.field_order, MPEGIN_FIELDS_TOP_FIRST);
    EXPECT_STREQ(reading.info.container, "mpeg");

    // Also when the information file's attributes are damaged.
    qv::testing::writeFile(folder.file("VTS_01_0.IFO"), infoFile("DVDVIDEO-VTS", 0xC0, 0xFF));
    const Reading overDamaged = read(folder.file("VTS_01_0.IFO"));
    ASSERT_EQ(overDamaged.result, MPEGIN_OK) << overDamaged.info.reason;
    EXPECT_EQ(overDamaged.info.height, 576);
    // Puts the good attributes back, so that the next step damages the video object alone and has
    // something to fall back on.
    qv::testing::writeFile(folder.file("VTS_01_0.IFO"), infoFile("DVDVIDEO-VTS", 0x40, 0x00));

    // A damaged video object leaves the information file's own attributes.
    qv::testing::writeFile(folder.file("VTS_01_1.VOB"), "not a video object");
    const Reading fallback = read(folder.file("VTS_01_0.IFO"));
    ASSERT_EQ(fallback.result, MPEGIN_OK);
    EXPECT_EQ(fallback.info.height, 480);
    EXPECT_STREQ(fallback.info.container, "dvd-ifo");
}

} // namespace
