// SPDX-License-Identifier: MIT
// avcconfig's probe command and the --from option of new and set, on the fixture's video files.

#include "importer/Ffprobe.h"
#include "importer/StreamFolder.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::testing::streamFile;

// Runs the built avcconfig as a separate process and judges it by exit status, output and files.
// Each test has a fixture object of its own, and so its own folder.
class AvcConfigStreams : public ::testing::Test {
protected:
    qv::testing::ProgramResult run(const std::vector<std::string>& arguments) {
        return qv::testing::runProgram(std::string(QV_BIN_DIR) + "/" + qv::testing::programFile("avcconfig"),
                                       arguments, folder);
    }

    // The value of `key` in show's or probe's output, or empty.
    static std::string valueOf(const std::string& out, const std::string& key) {
        // Rebuilds the start of a line as the program prints it, the key padded to 31 columns:
        // frame_rate has 10 characters, so 21 spaces come before " = ". A key must not be longer
        // than 31, since the unsigned subtraction would wrap.
        const std::string start = key + std::string(31 - key.size(), ' ') + " = ";
        const std::size_t at = out.find(start);
        // The match has to begin a line. Just the first match is looked at, so one in mid-line
        // gives empty and no further search.
        if (at == std::string::npos || (at > 0 && out[at - 1] != '\n'))
            return {};
        // Takes the text up to the line's end. If the last line has no newline, find gives npos,
        // the count stays huge and substr stops at the end of the text.
        return out.substr(at + start.size(), out.find('\n', at) - at - start.size());
    }

    qv::testing::TempFolder folder;
};

TEST_F(AvcConfigStreams, ProbePrintsThePictureFieldsAsShowDoesThenTheFacts) {
    const std::string clip = streamFile("h264-1080i-422-10bit.m2t");
    auto probe = qv::testing::ffprobeVideo(clip);
    const qv::testing::ProgramResult raw = run({"probe", "--raw", clip});
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_EQ(raw.err, "");
    EXPECT_EQ(valueOf(raw.out, "def_horizontal_size"), probe["width"]);
    EXPECT_EQ(valueOf(raw.out, "def_vertical_size"), probe["height"]);
    EXPECT_EQ(valueOf(raw.out, "frame_rate"), "25");
    EXPECT_EQ(valueOf(raw.out, "interlace_mode"), "1");
    EXPECT_EQ(valueOf(raw.out, "field_order"), "0");
    EXPECT_EQ(valueOf(raw.out, "chroma_format"), "3");
    EXPECT_EQ(valueOf(raw.out, "bit_depth_luma"), "10");
    EXPECT_EQ(valueOf(raw.out, "time_scale"), "50");
    EXPECT_NE(raw.out.find("\ncodec: h264\ncontainer: mpegts\nduration: 0.120 s\nbit rate: " +
                           probe["format.bit_rate"] + " bit/s\n"),
              std::string::npos)
        << raw.out;

    // Without --raw, the lines are those show prints for the same values.
    const qv::testing::ProgramResult shown = run({"probe", clip});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(valueOf(shown.out, "frame_rate"), "25.0000000000  (25 fps)");
    EXPECT_EQ(valueOf(shown.out, "field_order"), "0  (Top Field First)");
    const std::string file = folder.file("taken.cfg");
    // Saved, though High profile does not code the clip's 4:2:2 10-bit pictures.
    ASSERT_EQ(run({"new", file, "--preset", "H264_HIGH", "--from", clip}).status, 3);
    const std::string show = run({"show", file}).out;
    for (const char* key : {"interlace_mode", "frame_rate", "chroma_format", "video_pulldown_flag"})
        EXPECT_EQ(valueOf(shown.out, key), valueOf(show, key)) << key;
}

struct OddClip {
    const char* name;
    const char* width;
    const char* height;
    const char* frameRate;
    const char* fact;    // a line among the facts
    const char* warning; // what stderr says, or "" for nothing
};

// A phone's upright clip, a variable rate, a size that changes and a rate of no standard: each said on
// stdout among the facts and, where the record takes something the clip does not hold throughout, warned
// of on stderr by every command that reads the clip.
TEST_F(AvcConfigStreams, OddClipsAreSaidForWhatTheyAre) {
    const OddClip clips[] = {
        {"phone-upright.mp4", "240", "320", "30", "\nrotation: 90\n", ""},
        {"variable-rate.mp4", "320", "240", "30", "\nvariable frame rate: yes\n",
         "the frame rate varies; 30 fps is taken, the rate most of its frames keep\n"},
        {"size-change.m2v", "352", "288", "25", "\nsize change: 352 x 288, then 720 x 576\n",
         "the picture size changes further on, to 720 x 576; the first size, 352 x 288, is taken\n"},
        {"h264-20fps.mp4", "320", "240", "20", "\ncodec: h264\n",
         "20 fps is no broadcast or film frame rate (23.976, 24, 25, 29.97, 30, 50, 59.94, 60)\n"},
    };
    for (const OddClip& clip : clips) {
        const std::string path = streamFile(clip.name);
        const std::string warning =
            *clip.warning ? "avcconfig: warning: " + path + ": " + clip.warning : std::string();
        const qv::testing::ProgramResult probe = run({"probe", "--raw", path});
        ASSERT_EQ(probe.status, 0) << clip.name << probe.err;
        EXPECT_EQ(valueOf(probe.out, "def_horizontal_size"), clip.width) << clip.name;
        EXPECT_EQ(valueOf(probe.out, "def_vertical_size"), clip.height) << clip.name;
        EXPECT_EQ(valueOf(probe.out, "frame_rate"), clip.frameRate) << clip.name;
        EXPECT_NE(probe.out.find(clip.fact), std::string::npos) << clip.name << "\n" << probe.out;
        EXPECT_EQ(probe.err, warning) << clip.name;

        const std::string file = folder.file("odd.cfg");
        const qv::testing::ProgramResult made =
            run({"new", file, "--preset", "H264_HIGH", "--from", path, "--force"});
        ASSERT_EQ(made.status, 0) << clip.name << made.err;
        EXPECT_EQ(made.err, warning) << clip.name;
        EXPECT_EQ(valueOf(run({"show", "--raw", file}).out, "def_vertical_size"), clip.height) << clip.name;
        const qv::testing::ProgramResult set = run({"set", file, "--from", path, "bit_rate=8M"});
        ASSERT_EQ(set.status, 0) << clip.name << set.err;
        EXPECT_EQ(set.err, warning) << clip.name;
    }
}

// Separates the two kinds of failure: status 1 for a file that cannot be used, status 2 for a
// wrong command line.
TEST_F(AvcConfigStreams, ProbeFailuresAndUsage) {
    const qv::testing::ProgramResult audio = run({"probe", streamFile("audio-only.mp2")});
    EXPECT_EQ(audio.status, 1);
    EXPECT_EQ(audio.out, "");
    EXPECT_EQ(audio.err, "avcconfig: " + streamFile("audio-only.mp2") + ": no video stream\n");
    EXPECT_EQ(run({"probe", streamFile("junk.mpg")}).status, 1);
    EXPECT_EQ(run({"probe"}).status, 2);
    // These files need not exist: the number of arguments is refused with 2 before a failure to
    // read them could give 1.
    EXPECT_EQ(run({"probe", "a.ts", "b.ts"}).status, 2);
}

TEST_F(AvcConfigStreams, NewFromAStreamTakesItsPictureAndItsRatesVariant) {
    const std::string file = folder.file("pal.cfg");
    // No --pal and no size is given, so the 480 lines and the variant checked below have to come
    // from the stream.
    const qv::testing::ProgramResult r =
        run({"new", file, "--preset", "H264_DVD", "--from", streamFile("ntsc-wide.ts")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("info: "), std::string::npos) << r.out; // the check's verdict
    const std::string shown = run({"show", "--raw", file}).out;
    EXPECT_EQ(valueOf(shown, "def_vertical_size"), "480");
    // 32:27 is the widescreen pixel shape: a picture of 720 by 480 is shown 720 * 32 / 27 = 853.3
    // wide, which is 16:9.
    EXPECT_EQ(valueOf(shown, "sar_width"), "32");
    EXPECT_EQ(valueOf(shown, "sar_height"), "27");
    EXPECT_EQ(valueOf(shown, "video_format"), "2"); // NTSC variant

    // A 25 Hz stream takes the PAL variant without --pal.
    const std::string pal = folder.file("b.cfg");
    ASSERT_EQ(run({"new", pal, "--preset", "H264_DVD", "--from", streamFile("pal-interlaced.m2p")}).status,
              0);
    EXPECT_EQ(valueOf(run({"show", "--raw", pal}).out, "video_format"), "1");
}

TEST_F(AvcConfigStreams, SetFromAStreamThenTheAssignments) {
    const std::string file = folder.file("a.cfg");
    ASSERT_EQ(run({"new", file, "--preset", "H264_HIGH"}).status, 0);
    // The whole file is kept, so the comparison after the failed set also catches a change in a
    // field the test does not name.
    const std::string before = qv::testing::readFile(file);

    // A stream that cannot be read changes nothing.
    EXPECT_EQ(run({"set", file, "--from", streamFile("junk.mpg"), "bit_rate=1000"}).status, 1);
    // The bit_rate assignment on the same command line was valid, yet it must not be written
    // either: set applies everything or nothing.
    EXPECT_EQ(qv::testing::readFile(file), before);
    // An option without its value is a usage error, hence 2 and not 1.
    EXPECT_EQ(run({"set", file, "--from"}).status, 2);

    const qv::testing::ProgramResult r =
        run({"set", file, "--from", streamFile("h264-576i-bff.trp"), "bit_rate=4000000"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string shown = run({"show", "--raw", file}).out;
    EXPECT_EQ(valueOf(shown, "def_horizontal_size"), "720");
    EXPECT_EQ(valueOf(shown, "def_vertical_size"), "576");
    EXPECT_EQ(valueOf(shown, "field_order"), "1");
    // The assigned value is what ends up in the file, next to the picture fields taken from the
    // stream in the same call.
    EXPECT_EQ(valueOf(shown, "bit_rate"), "4000000");
    EXPECT_EQ(valueOf(shown, "profile_id"), "3"); // not a picture field
}

// A stream of the other rate family than the record's takes that variant's GOP, and says so; one of the
// same family keeps the GOP.
TEST_F(AvcConfigStreams, AStreamOfTheOtherRateFamilyTakesThatVariantsGop) {
    const std::string ntsc = folder.file("ntsc.cfg");
    ASSERT_EQ(run({"new", ntsc, "--preset", "H264_BD"}).status, 0);
    qv::testing::ProgramResult r = run({"set", ntsc, "--from", streamFile("pal-interlaced.m2p")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("avcconfig: the GOP follows the stream's rate into the preset's PAL variant: "
                         "idr_interval 30 to 25\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("pictures between I-frames"), std::string::npos) << r.out;
    std::string shown = run({"show", "--raw", ntsc}).out;
    EXPECT_EQ(valueOf(shown, "idr_interval"), "25");
    EXPECT_EQ(valueOf(shown, "time_scale"), "50");

    // And back, through new with the other variant asked for.
    const std::string pal = folder.file("pal.cfg");
    r = run({"new", pal, "--preset", "H264_BD", "--pal", "--from", streamFile("ntsc-wide.ts")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("into the preset's NTSC variant: idr_interval 25 to 30\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(valueOf(run({"show", "--raw", pal}).out, "idr_interval"), "30");

    // 25 to 50 fps stays in the family.
    r = run({"set", ntsc, "--from", streamFile("elementary.mpv")});
    ASSERT_EQ(r.status, 3) << r.err; // saved; Blu-ray has no 576 lines at 50 progressive frames
    EXPECT_EQ(r.err.find("GOP"), std::string::npos) << r.err;
    shown = run({"show", "--raw", ntsc}).out;
    EXPECT_EQ(valueOf(shown, "idr_interval"), "25");
    EXPECT_EQ(valueOf(shown, "time_scale"), "100");
}

} // namespace
