// SPDX-License-Identifier: MIT
// avcconfig encode run as a user runs it: what it refuses, and the streams it writes as ffprobe reads them.

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using qv::testing::ProgramResult;

// Inputs and configs lie in the temporary folder itself and results in its subfolder out, so a
// test can prove that nothing was written by finding that subfolder empty.
class Encode : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test's body from running, so no test goes on without its
    // config.
    void SetUp() override {
        fs::create_directory(outFolder);
        // A small progressive preset at 25 frames a second, so a second of video encodes at once.
        ASSERT_EQ(avcconfig({"new", config, "--preset", "H264_PSP", "--pal"}).status, 0);
    }

    ProgramResult avcconfig(const std::vector<std::string>& arguments) {
        return qv::testing::runProgram(kProgram, arguments, temporary);
    }
    // Puts the command and the fixture's config in front of the arguments. Tests that need another
    // config call avcconfig directly.
    ProgramResult encode(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"encode", config};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return avcconfig(all);
    }
    // Runs a tool of the system (ffmpeg, ffprobe) found on the PATH.
    ProgramResult tool(const std::string& name, const std::vector<std::string>& arguments) {
        return qv::testing::runProgram(name, arguments, temporary);
    }
    // A video file made by ffmpeg from one of its test sources ("testsrc=size=640x480:rate=25").
    std::string madeByFfmpeg(const std::string& name, const std::string& source) {
        const std::string path = temporary.file(name);
        // The test sources have no end of their own; "-t 1" cuts them to one second, on which the
        // expected count of 25 frames rests.
        const ProgramResult made = tool(
            "ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", source, "-t", "1", path});
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns one. The path comes back even if ffmpeg failed.
        EXPECT_EQ(made.status, 0) << made.err;
        return path;
    }
    // ffprobe's key=value lines of the first video stream (once: a transport stream lists it again
    // under its program).
    std::string probed(const std::string& path) {
        const std::string lines = tool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                   "stream=codec_name,width,height,r_frame_rate", "-of",
                                                   "default=noprint_wrappers=1", path})
                                      .out;
        // The search starts at 1 to pass over the codec_name at position 0. A second one marks the
        // repeated stream and the text is cut there; without one, find gives npos and substr keeps
        // everything.
        return lines.substr(0, lines.find("codec_name=", 1));
    }
    // Only builds the path and creates nothing, so it can also name a file in a folder that does
    // not exist, such as "none/a.mp4".
    std::string out(const std::string& name) const { return (outFolder / name).string(); }

    static inline const std::string kProgram =
        std::string(QV_BIN_DIR) + "/" + qv::testing::programFile("avcconfig");
    // Must stay declared before config and outFolder: members are initialised in the order of
    // their declaration, and both take their paths from it.
    qv::testing::TempFolder temporary;
    std::string config = temporary.file("psp.cfg");
    fs::path outFolder = temporary.path() / "out";
};

// The message need only occur somewhere in the error output. In the cases below, status 2 goes
// with a command line that is wrong in itself and status 1 with a file or folder that cannot be
// used.
struct Refusal {
    const char* what;
    std::vector<std::string> arguments; // after "encode CONFIG"; {in} stands for the input's path
    int status;
    const char* message;
};

TEST_F(Encode, BadRequestsAreRefusedWithTheirReasonAndLeaveNoFile) {
    const std::string audio = madeByFfmpeg("sound.wav", "sine=frequency=440");
    const std::string junk = temporary.file("junk.mp4");
    // The name ends like a video's but the content is 4096 equal bytes, so the refusal has to come
    // from reading the file and not from its suffix.
    std::ofstream(junk, std::ios::binary) << std::string(4096, '\x5a');
    const std::string refused = temporary.file("refused.cfg");
    // A copy is changed, since the cases below still need a config that the encoder accepts;
    // otherwise they could fail for the wrong reason.
    fs::copy_file(config, refused);
    ASSERT_EQ(avcconfig({"set", refused, "level_id=10"}).status, 3); // saved; too low a level for the size
    const std::string target = out("a.mp4");
    // Made beside the out folder and not in it, where it would break the check that the folder is
    // empty.
    const std::string folderNamedMp4 = temporary.file("folder.mp4");
    fs::create_directory(folderNamedMp4);
    const Refusal cases[] = {
        {"a missing input",
         {"-o", target, "--from", temporary.file("none.mp4")},
         1,
         "none.mp4: no such file"},
        {"an audio file", {"-o", target, "--from", audio}, 1, "sound.wav: the file has no video stream"},
        {"junk", {"-o", target, "--from", junk}, 1, "junk.mp4: not a video file FFmpeg reads"},
        {"a folder for an input", {"-o", target, "--from", outFolder.string()}, 1, "not a regular file"},
        {"a missing folder", {"-o", out("none/a.mp4"), "--pattern", "1"}, 1, "the folder does not exist"},
        {"a folder for OUT", {"-o", folderNamedMp4, "--pattern", "1"}, 1, "is a folder"},
        {"an unwritable folder", {"-o", "/proc/qv-encode.mp4", "--pattern", "1"}, 1, "cannot be written"},
        {"no -o", {"--pattern", "1"}, 2, "-o OUT is missing"},
        {"no source", {"-o", target}, 2, "--from INPUT or --pattern SECONDS is missing"},
        {"two sources", {"-o", target, "--pattern", "1", "--from", audio}, 2, "exclude each other"},
        {"an unknown suffix", {"-o", out("a.avi"), "--pattern", "1"}, 2, "OUT must end in .264, .h264"},
        {"no seconds", {"-o", target, "--pattern", "0"}, 2, "a number of seconds above 0"},
        {"words for seconds", {"-o", target, "--pattern", "1s"}, 2, "a number of seconds above 0"},
    };
    for (const Refusal& refusal : cases) {
        const ProgramResult r = encode(refusal.arguments);
        EXPECT_EQ(r.status, refusal.status) << refusal.what << "\n" << r.err;
        EXPECT_NE(r.err.find(refusal.message), std::string::npos) << refusal.what << "\n" << r.err;
        // Checked after each case, so a file left behind is reported under the request that left
        // it.
        EXPECT_TRUE(fs::is_empty(outFolder)) << refusal.what;
    }
    // Calls avcconfig directly because encode() would put in the fixture's config instead of the
    // refused one.
    const ProgramResult r = avcconfig({"encode", refused, "-o", target, "--pattern", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: "), std::string::npos) << r.err; // the check's findings
    EXPECT_NE(r.err.find("the encoder refuses these settings"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(outFolder));
}

TEST_F(Encode, ThePatternGoesIntoEveryKindOfFileAsTheRecordSays) {
    for (const char* suffix : {".264", ".h264", ".mp4", ".mkv", ".ts", ".m2ts"}) {
        // Each suffix gets a file of its own, since the sizes of the .ts and .m2ts files are
        // compared after the loop.
        const std::string target = out(std::string("pattern") + suffix);
        // One second at the config's 25 frames a second gives the 25 frames expected below.
        const ProgramResult r = encode({"-o", target, "--pattern", "1"});
        ASSERT_EQ(r.status, 0) << suffix << "\n" << r.err;
        EXPECT_NE(r.out.find("encoded 25 frames (1.00 s"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("written to " + target), std::string::npos) << r.out;
        EXPECT_EQ(probed(target), "codec_name=h264\nwidth=320\nheight=240\nr_frame_rate=25/1\n") << suffix;
    }
    // The Blu-ray form of the transport stream: a 4-byte time code before each 188-byte packet.
    const auto size = fs::file_size(out("pattern.m2ts"));
    // 4 and 188 bytes make 192, so a file of whole packets in this form divides evenly by it.
    EXPECT_EQ(size % 192, 0u);
    std::ifstream m2ts(out("pattern.m2ts"), std::ios::binary);
    // Five bytes reach past the time code to the first byte of the packet, at index 4, which in a
    // transport stream is the sync byte 0x47. The zeros make a file that is too short fail the
    // comparison.
    char head[5] = {};
    m2ts.read(head, sizeof head);
    EXPECT_EQ(head[4], '\x47');
    // The plain form has no time codes, so its length is a multiple of the packet alone.
    EXPECT_EQ(fs::file_size(out("pattern.ts")) % 188, 0u);
}

struct PictureFormatCase {
    const char* chromaFormat; // the record's code
    const char* bitDepth;
    const char* profile; // the record's code
    const char* probed;  // ffprobe's profile and sample layout (4:0:0 decodes with grey chroma)
};

TEST_F(Encode, ThePatternIsMadeInEveryChromaFormatAndBitDepth) {
    const PictureFormatCase cases[] = {
        {"1", "8", "3", "profile=High\npix_fmt=yuv420p\n"},
        {"2", "10", "4", "profile=High 10\npix_fmt=yuv420p10le\n"},
        {"3", "10", "5", "profile=High 4:2:2\npix_fmt=yuv422p10le\n"},
        {"4", "8", "6", "profile=High 4:4:4 Predictive\npix_fmt=yuv444p\n"},
        {"4", "10", "6", "profile=High 4:4:4 Predictive\npix_fmt=yuv444p10le\n"},
    };
    const std::string high = temporary.file("high.cfg");
    for (const PictureFormatCase& c : cases) {
        // The config is made anew for each case, with --force over the last one, so no setting of
        // an earlier case carries over.
        ASSERT_EQ(avcconfig({"new", high, "--preset", "H264_HIGH", "--pal", "--force"}).status, 0);
        // All the settings go into one call because format, depth and profile have to fit each
        // other: status 0 says the saved config passes the check, where 3 would mean it was saved
        // but does not.
        ASSERT_EQ(
            avcconfig({"set", high, "def_horizontal_size=320", "def_vertical_size=240",
                       std::string("chroma_format=") + c.chromaFormat,
                       std::string("bit_depth_luma=") + c.bitDepth,
                       std::string("bit_depth_chroma=") + c.bitDepth, std::string("profile_id=") + c.profile})
                .status,
            0);
        // The name needs both parts, as chroma format 4 comes with 8 and with 10 bits.
        const std::string target = out(std::string("format-") + c.chromaFormat + "-" + c.bitDepth + ".mkv");
        const ProgramResult r = avcconfig({"encode", high, "-o", target, "--pattern", "0.2", "--quiet"});
        ASSERT_EQ(r.status, 0) << c.chromaFormat << " " << c.bitDepth << "\n" << r.err;
        // No stream is selected here, so the whole output is compared and a further stream in the
        // file would add lines and fail the test.
        EXPECT_EQ(tool("ffprobe", {"-v", "error", "-show_entries", "stream=profile,pix_fmt", "-of",
                                   "default=noprint_wrappers=1", target})
                      .out,
                  c.probed);
    }
}

TEST_F(Encode, QuietPrintsNothingAndAnExistingFileIsReplaced) {
    const std::string target = out("q.mkv");
    // The unnamed stream is closed at the end of the statement, so the old content is in place
    // before the encoder starts.
    std::ofstream(target) << "old";
    const ProgramResult r = encode({"-o", target, "--pattern", "0.2", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // rfind from position 0 matches only at the start. That ffprobe finds H.264 there shows that
    // the old text was replaced and not kept in front of the video.
    EXPECT_EQ(probed(target).rfind("codec_name=h264\n", 0), 0u);
}

TEST_F(Encode, AnInputOfAnotherSizeAndFormatIsScaledAndConvertedAndSaysSo) {
    const std::string input = madeByFfmpeg("big.mkv", "testsrc=size=640x480:rate=25");
    const std::string target = out("scaled.mp4");
    ProgramResult r = encode({"-o", target, "--from", input});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("big.mkv is 640x480 "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scaled to 320x240"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("encoded 25 frames"), std::string::npos) << r.out;
    EXPECT_EQ(probed(target), "codec_name=h264\nwidth=320\nheight=240\nr_frame_rate=25/1\n");

    // The record's own size and layout pass as they are, and say nothing of scaling.
    const std::string same = madeByFfmpeg("same.y4m", "testsrc=size=320x240:rate=25,format=yuv420p");
    r = encode({"-o", out("same.264"), "--from", same});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("note:"), std::string::npos) << r.out;
}

// A second of input is a second of output at the record's rate: pictures are dropped, repeated, and the
// last one shown for as long as it lasts.
TEST_F(Encode, AnInputAtAnotherRateTakesTheRecordsRate) {
    // The rates cover each way to fill 25 slots: at 50 about every second picture is dropped, at 2
    // two pictures are stretched over the whole second, and at 30000/1001 one is dropped now and
    // then.
    for (const std::string rate : {"50", "2", "30000/1001"}) {
        // The name takes the rate only up to the slash, which would otherwise name a folder:
        // 30000/1001 gives "rate-30000.mkv". Without a slash find returns npos and the whole rate
        // is used.
        const std::string input = madeByFfmpeg("rate-" + rate.substr(0, rate.find('/')) + ".mkv",
                                               "testsrc=size=320x240:rate=" + rate);
        const std::string target = out("rate.mkv");
        const ProgramResult r = encode({"-o", target, "--from", input});
        ASSERT_EQ(r.status, 0) << rate << "\n" << r.err;
        // With 2 pictures a second the last one starts at 0.5 s, so the full count is reached only
        // if it is repeated until the input ends.
        EXPECT_NE(r.out.find("encoded 25 frames (1.00 s"), std::string::npos) << rate << "\n" << r.out;
        EXPECT_EQ(probed(target), "codec_name=h264\nwidth=320\nheight=240\nr_frame_rate=25/1\n");
    }
}

// The commands that do not encode leave FFmpeg unmapped; encode maps it (so the method sees it).
TEST_F(Encode, OnlyEncodeMapsTheMediaLibrary) {
    // LD_DEBUG=files makes the dynamic loader of glibc report each library it loads on the error
    // output, which is why err is returned. Setting it through env limits it to this one program
    // and leaves the test's own environment alone.
    const auto mapped = [this](const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"LD_DEBUG=files", kProgram};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return tool("env", all).err;
    };
    for (const char* command : {"show", "check"}) {
        const std::string loaded = mapped({command, config});
        EXPECT_EQ(loaded.find("libavformat"), std::string::npos) << command;
        EXPECT_EQ(loaded.find("qv_avcmedia"), std::string::npos) << command;
        // Guards the two checks above, which would also pass on an empty report: a library that
        // these commands do load has to appear in it.
        EXPECT_NE(loaded.find("qv_config_avc"), std::string::npos) << command << ": LD_DEBUG shows nothing";
    }
    // The opposite case shows that the library's name does turn up in the report once it is
    // loaded, so its absence above means something.
    const std::string loaded = mapped({"encode", config, "-o", out("m.264"), "--pattern", "0.1", "--quiet"});
    EXPECT_NE(loaded.find("libavformat"), std::string::npos);
}

} // namespace
