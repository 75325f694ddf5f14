// The host program's commands, run as a user runs them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AvcConfig : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("avcconfig-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    CommandResult run(const std::vector<std::string>& arguments) {
        std::string command = "'" + std::string(QV_BIN_DIR) + "/avcconfig'";
        for (const auto& argument : arguments)
            command += " '" + argument + "'";
        command += " 2>'" + (folder / "stderr").string() + "'";
        CommandResult result;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> chunk;
        while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe))
            result.out.append(chunk.data(), n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = readFile(folder / "stderr");
        return result;
    }

    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    fs::path folder;
};

TEST_F(AvcConfig, InfoPrintsTheFiveItems) {
    const CommandResult r = run({"info"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "name      Quorvane AVC/H.264 Encoder Configuration Module\n"
                     "item 2    0\n"
                     "item 3    1\n"
                     "version   8.5.0.14265\n"
                     "platform  QVPLATFORM_X64\n");
}

TEST_F(AvcConfig, ShowPrintsEveryKeyInTableOrder) {
    const auto file = write("a.cfg", "[AVC Settings]\nprofile_id = 100\nframe_rate = 29.97\n"
                                     "max_frame_size = {1,2}\n");
    const CommandResult r = run({"show", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 133u);
    EXPECT_EQ(lines[0], "profile_id                      = 100");
    EXPECT_EQ(lines[1], "level_id                        = 0");
    EXPECT_EQ(lines[8], "frame_rate                      = 29.970029970029973");
    EXPECT_EQ(lines[36], "max_frame_size                  = {1,2,0,0}");
    EXPECT_EQ(lines[132].rfind("inter_y_8x8_scaling_list[16]", 0), 0u);
}

TEST_F(AvcConfig, SetChangesTheNamedKeysAndKeepsTheRest) {
    const auto file = write("b.cfg", "# mine\n[AVC Settings]\nprofile_id = 77 # keep\n[Other]\nx = 1\n");
    const CommandResult r =
        run({"set", file.string(), "profile_id=66", "max_frame_size={5,6}", "frame_rate=25"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = readFile(file);
    EXPECT_NE(text.find("# mine\n"), std::string::npos) << text;
    EXPECT_NE(text.find("profile_id                      = 66 # keep\n"), std::string::npos) << text;
    EXPECT_NE(text.find("max_frame_size                  = {5,6,0,0}\n"), std::string::npos) << text;
    EXPECT_NE(text.find("frame_rate                      = 25.0000000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nx                               = 1\n"), std::string::npos) << text;
}

struct BadSet {
    const char* assignment;
    const char* message;
};

TEST_F(AvcConfig, BadChangesAreRefusedAndLeaveTheFileAsItWas) {
    const std::string original = "[AVC Settings]\nprofile_id = 77\n";
    const BadSet cases[] = {
        {"no_such_key=1", "unknown key \"no_such_key\""},
        {"profile_id=abc", "\"abc\" is not a value for profile_id"},
        {"profile_id=99999999999", "is not a value for profile_id"},
        {"frame_rate=fast", "is not a value for frame_rate"},
        {"intra_y_4x4_scaling_list[16]=300", "is not a value for intra_y_4x4_scaling_list[16]"},
        {"max_frame_size=1,2,3,4,5", "is not a value for max_frame_size"},
        {"profile_id", "is not of the form key=value"},
    };
    for (const auto& c : cases) {
        const auto file = write("c.cfg", original);
        const CommandResult r = run({"set", file.string(), "level_id=40", c.assignment});
        EXPECT_EQ(r.status, 2) << c.assignment;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(readFile(file), original) << c.assignment;
    }
}

TEST_F(AvcConfig, UsageErrorsPrintTheUsage) {
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{}, {"nonsense"}, {"show"}, {"set", "x.cfg"}}) {
        const CommandResult r = run(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: avcconfig COMMAND"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(AvcConfig, SaveFailureIsAnError) {
    const CommandResult r = run({"set", (folder / "missing" / "d.cfg").string(), "profile_id=1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
}

TEST_F(AvcConfig, PresetsListsTheTwentySevenNamesWithTheirIds) {
    const CommandResult r = run({"presets"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 27);
    EXPECT_EQ(r.out.rfind("H264_BASELINE          0\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("H264_HD_DVD_BD_MV      64\n"), std::string::npos) << r.out;
}

TEST_F(AvcConfig, NewWritesAPresetThatPassesTheCheck) {
    const auto file = folder / "bd.cfg";
    ASSERT_EQ(run({"new", file.string(), "--preset", "H264_BD", "--pal"}).status, 0);
    const CommandResult shown = run({"show", file.string()});
    EXPECT_NE(shown.out.find("video_type                      = 8\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("frame_rate                      = 25\n"), std::string::npos) << shown.out;

    const CommandResult checked = run({"check", file.string()});
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_EQ(checked.out.find("error: "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("info: "), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("info: Stream: High profile at level 4.1, 1920 x 1080 at 25.000 fps.\n"
                               "info: Picture structure: interlaced.\n"
                               "info: Rate control: variable bit rate at 25000 kbit/s, peak 40000 kbit/s.\n"),
              std::string::npos)
        << checked.out;
}

TEST_F(AvcConfig, CheckFailsWithTheEncoderLibrarysErrors) {
    const auto file = folder / "bad.cfg";
    ASSERT_EQ(run({"new", file.string(), "--preset", "H264_BD"}).status, 0);
    ASSERT_EQ(run({"set", file.string(), "bit_rate=60000000"}).status, 0);
    const CommandResult r = run({"check", file.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("error: Target bit rate of 60000 kbit/s is above the maximum bit rate of 40000 kbit/s."), std::string::npos)
        << r.out;
}

TEST_F(AvcConfig, NewRefusesAnUnknownPresetAndWritesNothing) {
    const auto file = folder / "none.cfg";
    const CommandResult r = run({"new", file.string(), "--preset", "H264_NOPE"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown preset \"H264_NOPE\""), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
