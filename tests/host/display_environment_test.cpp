// SPDX-License-Identifier: MIT
// The module's own application mode started in environments Qt cannot always come up in: each run, in a
// child process with an environment of its own, ends with an exit status and never with a signal.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stands for the case's own folder, where a listening "wayland-0" socket plays the compositor.
constexpr std::string_view kCaseFolder = "@FOLDER@";

// Holds a file with a Wayland plugin's metadata in its "platforms" folder.
#define METADATA_PLUGINS QV_METADATA_PLUGIN_FOLDER
// A macro, as the rows below join it to other string literals at compile time. QT_PLUGIN_PATH
// takes the folder that contains "platforms", while QT_QPA_PLATFORM_PLUGIN_PATH takes the
// "platforms" folder itself; ProbePluginPathIsNoPlatformFolder swaps them on purpose.
#define METADATA_PLATFORMS QV_METADATA_PLUGIN_FOLDER "/platforms"

// Show and Probe are the two modes of the display_child helper; Edit is the real avcconfig,
// started without --screenshot so that it needs a display.
enum class Program { Show, Probe, Edit };

// One run: the program, the NAME=value settings it gets and the exit status it must end with.
// `platform` is compared for Probe rows only.
struct EnvironmentCase {
    const char* name;
    Program program;
    std::vector<std::string> environment; // on top of one without any display or platform settings
    int status;
    const char* platform; // what the probe prints
};

void PrintTo(const EnvironmentCase& row, std::ostream* out) {
    *out << row.name;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Wrapping the whole assignment keeps the ";" of a value like "wayland;offscreen" from ending the
// shell command. The text must not contain a single quote.
std::string shellQuoted(const std::string& text) {
    return "'" + text + "'";
}

// Each row runs with its own fixture object, hence its own folder and, where the row asks for it,
// its own listening socket.
class DisplayEnvironment : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    // Runs after a failed assertion too. The descriptor is still -1 in rows that never asked for a
    // compositor.
    void TearDown() override {
        if (compositor >= 0)
            close(compositor);
    }

    // A socket that accepts connections, as a compositor's does.
    void listenAsCompositor() {
        // A Wayland client joins XDG_RUNTIME_DIR and WAYLAND_DISPLAY to find its socket, so this
        // name must match the "wayland-0" in the rows.
        const std::string path = (folder / "wayland-0").string();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, so that at least one zero byte of the cleared structure remains after the
        // copied path and ends it. A temporary folder with too long a path fails here instead of
        // writing past the array.
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.c_str(), path.size());
        // Stored in the member at once, so that TearDown closes it even when bind or listen fails.
        compositor = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(compositor, 0);
        ASSERT_EQ(bind(compositor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Nothing ever calls accept: the kernel completes a client's connect while there is room
        // in the backlog, which is enough to look like a compositor that answers and needs no
        // thread here.
        ASSERT_EQ(listen(compositor, 4), 0);
    }

    qv::testing::TempFolder temporary;
    fs::path folder = temporary.path();
    int compositor = -1;
};

TEST_P(DisplayEnvironment, ExitStatus) {
    const EnvironmentCase& row = GetParam();
    // Starts from an environment without display or platform settings, so that the machine running
    // the test does not decide the result. The locale is fixed because Edit rows search stderr for
    // English text. The -u options must precede the assignments, including those appended from the
    // row.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "
                          "-u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH LANGUAGE= LC_ALL=C.UTF-8";
    // A copy, since the placeholder is replaced in it and the row is const.
    for (std::string assignment : row.environment) {
        // In "XDG_RUNTIME_DIR=@FOLDER@" the placeholder is found at 16 and its 8 characters give
        // way to the real path. One placeholder per assignment is replaced.
        if (const size_t at = assignment.find(kCaseFolder); at != std::string::npos) {
            assignment.replace(at, kCaseFolder.size(), folder.string());
            // Opened once per row, before the child starts; a second bind to the same path would
            // fail because the socket file already exists.
            if (compositor < 0)
                listenAsCompositor();
        }
        command += " " + shellQuoted(assignment);
    }
    switch (row.program) {
    case Program::Show:
        command += " " + shellQuoted(QV_DISPLAY_CHILD) + " show";
        break;
    case Program::Probe:
        command += " " + shellQuoted(QV_DISPLAY_CHILD) + " probe";
        break;
    case Program::Edit:
        command += " " + shellQuoted(QV_BIN_DIR "/avcconfig") + " edit " +
                   shellQuoted((folder / "new.cfg").string());
        break;
    }
    command += " >" + shellQuoted((folder / "out").string()) + " 2>" + shellQuoted((folder / "err").string());

    const int status = std::system(command.c_str());
    const std::string err = readFile(folder / "err");
    // Asserted first because the exit status is defined only for a normal exit. When the shell
    // itself outlives a child killed by a signal, it reports 128 plus the signal number, which
    // then fails the comparison below.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal\n" << err;
    EXPECT_EQ(WEXITSTATUS(status), row.status) << err;
    if (row.program == Program::Probe) {
        // The child prints its line whether or not the platform is startable, so this holds for
        // rows with status 1 as well.
        EXPECT_EQ(readFile(folder / "out"), std::string(row.platform) + "\n");
    }
    // All Edit rows expect a refusal, even the one that falls back to offscreen, a platform on
    // which the Show rows do run the dialog: edit does not count it as a display.
    if (row.program == Program::Edit) {
        EXPECT_NE(err.find("no display"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(folder / "new.cfg"));
    }
}

// Wayland rows that should succeed use Probe, not Show, since the plugin file in the test folder
// carries metadata only and could not run a dialog.
INSTANTIATE_TEST_SUITE_P(
    Runs, DisplayEnvironment,
    ::testing::Values(
        // No Wayland plugin is installed here, nor is there an X display.
        EnvironmentCase{"ShowWaylandNamed", Program::Show, {"WAYLAND_DISPLAY=wayland-0"}, 1, ""},
        EnvironmentCase{"ShowWaylandSession", Program::Show, {"XDG_SESSION_TYPE=wayland"}, 1, ""},
        EnvironmentCase{"ShowNothingNamed", Program::Show, {}, 1, ""},
        EnvironmentCase{"ShowWaylandRequested",
                        Program::Show,
                        {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0"},
                        1,
                        ""},
        EnvironmentCase{"ShowX11Requested", Program::Show, {"QT_QPA_PLATFORM=xcb"}, 1, ""},
        EnvironmentCase{"ShowUnknownRequested", Program::Show, {"QT_QPA_PLATFORM=nonesuch"}, 1, ""},
        EnvironmentCase{"ShowOffscreen", Program::Show, {"QT_QPA_PLATFORM=offscreen"}, 0, ""},
        EnvironmentCase{"ShowWaylandFallsBack",
                        Program::Show,
                        {"QT_QPA_PLATFORM=wayland;offscreen", "WAYLAND_DISPLAY=wayland-0"},
                        0,
                        ""},
        EnvironmentCase{"ShowX11FallsBack", Program::Show, {"QT_QPA_PLATFORM=XCB:nograb;Offscreen"}, 0, ""},
        EnvironmentCase{"ShowUnreachableX11FallsBack",
                        Program::Show,
                        {"QT_QPA_PLATFORM=xcb;offscreen", "DISPLAY=:97"},
                        0,
                        ""},
        EnvironmentCase{"ShowUnknownFallsBack", Program::Show, {"QT_QPA_PLATFORM=nonesuch;minimal"}, 0, ""},
        // Plugin folders as the toolkit searches them.
        EnvironmentCase{"ProbeWaylandWithoutPlugin", Program::Probe, {"WAYLAND_DISPLAY=wayland-0"}, 1, ""},
        EnvironmentCase{"ProbeWaylandInPluginPath",
                        Program::Probe,
                        {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=@FOLDER@",
                         "QT_PLUGIN_PATH=/nonexistent:" METADATA_PLUGINS},
                        0,
                        "wayland"},
        // A named display that nothing answers on counts as none.
        EnvironmentCase{
            "ProbeWaylandNobodyListens",
            Program::Probe,
            {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/nonexistent", "QT_PLUGIN_PATH=" METADATA_PLUGINS},
            1,
            ""},
        EnvironmentCase{"ShowX11NobodyAnswers", Program::Show, {"DISPLAY=:97"}, 1, ""},
        EnvironmentCase{"ProbeWaylandInPlatformPluginPath",
                        Program::Probe,
                        {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=@FOLDER@",
                         "QT_QPA_PLATFORM_PLUGIN_PATH=" METADATA_PLATFORMS},
                        0,
                        "wayland"},
        EnvironmentCase{"ProbePluginPathIsNoPlatformFolder",
                        Program::Probe,
                        {"WAYLAND_DISPLAY=wayland-0", "QT_PLUGIN_PATH=" METADATA_PLATFORMS},
                        1,
                        ""},
        EnvironmentCase{"ProbeSystemPluginsStillFound",
                        Program::Probe,
                        {"QT_QPA_PLATFORM=offscreen", "QT_PLUGIN_PATH=" METADATA_PLUGINS},
                        0,
                        "offscreen"},
        // avcconfig edit says why it shows nothing.
        EnvironmentCase{"EditWaylandNamed", Program::Edit, {"WAYLAND_DISPLAY=wayland-0"}, 1, ""},
        EnvironmentCase{"EditWaylandSession", Program::Edit, {"XDG_SESSION_TYPE=wayland"}, 1, ""},
        EnvironmentCase{"EditWaylandRequested",
                        Program::Edit,
                        {"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=wayland-0"},
                        1,
                        ""},
        EnvironmentCase{"EditFallsBackToOffscreen", Program::Edit, {"QT_QPA_PLATFORM=xcb;offscreen"}, 1, ""}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& row) { return std::string(row.param.name); });

} // namespace
