// SPDX-License-Identifier: MIT
// The platform decision against environments described in full, without touching this process's own.
#include "host/DisplayAvailability.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using qv::host::PlatformFacts;

// What this machine has: no Wayland plugin.
const std::vector<std::string> kWithoutWayland{"xcb", "offscreen", "minimal", "vnc", "eglfs"};
// A machine with the Wayland plugins. "wayland-egl" is an entry of its own because a request for
// it is looked up under that name.
const std::vector<std::string> kWithWayland{"xcb", "wayland", "wayland-egl", "offscreen"};

// A full description of an environment and the decision expected for it. The rows fill the members
// by position, so a new member belongs at the end or every row has to change.
struct ChoiceCase {
    const char* name;
    PlatformFacts facts;
    bool startable;
    const char* platform;
    // What QT_QPA_PLATFORM would have to say for Qt to arrive at the same platform. The rows fill
    // it only when a candidate ahead of the chosen one has to be skipped; when the first candidate
    // can start, Qt needs no help.
    const char* override;
};

// Lets GoogleTest name the row in a failure message; it has to stay in the namespace of ChoiceCase
// to be found.
void PrintTo(const ChoiceCase& row, std::ostream* out) {
    *out << row.name;
}

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The facts are the only input the test supplies, so a row describes machines and sessions unlike
// the one running it, and no variable has to be set or restored between rows.
TEST_P(PlatformChoice, MatchesQt) {
    const ChoiceCase& row = GetParam();
    const qv::host::PlatformChoice choice = qv::host::choosePlatform(row.facts);
    EXPECT_EQ(choice.startable, row.startable);
    // The bare plugin name in lower case, without options: "XCB:nograb" is expected to give "xcb".
    EXPECT_EQ(choice.platform, row.platform);
    // Unlike the platform name, this keeps the options of the chosen entry and all entries after
    // it. With "wayland;xcb:nograb;offscreen", no Wayland plugin and DISPLAY named, the platform
    // is "xcb" and the override "xcb:nograb;offscreen". Without DISPLAY, xcb is passed over as
    // well and both are "offscreen". Dropping the tail would take later fallbacks away from Qt.
    EXPECT_EQ(choice.override, row.override);
}

// Facts: requested, session type, WAYLAND_DISPLAY set, WAYLAND_DISPLAY named, DISPLAY named, plugins.
INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformChoice,
    ::testing::Values(
        ChoiceCase{"NothingNamed", {"", "", false, false, false, kWithoutWayland}, false, "", ""},
        ChoiceCase{"X11Named", {"", "", false, false, true, kWithoutWayland}, true, "xcb", ""},
        ChoiceCase{"WaylandNamedWithoutPlugin", {"", "", true, true, false, kWithoutWayland}, false, "", ""},
        ChoiceCase{"WaylandNamedWithoutPluginX11Named",
                   {"", "", true, true, true, kWithoutWayland},
                   true,
                   "xcb",
                   "xcb"},
        ChoiceCase{"WaylandNamedWithPlugin", {"", "", true, true, false, kWithWayland}, true, "wayland", ""},
        ChoiceCase{"WaylandSetEmptyTriesWaylandFirst",
                   {"", "", true, false, true, kWithWayland},
                   true,
                   "xcb",
                   "xcb"},
        ChoiceCase{"WaylandSessionTriesWaylandFirst",
                   {"", "wayland", false, false, true, kWithWayland},
                   true,
                   "xcb",
                   "xcb"},
        ChoiceCase{
            "X11SessionStillTriesWayland", {"", "x11", true, true, true, kWithWayland}, true, "wayland", ""},
        ChoiceCase{
            "SessionTypeIsCaseSensitive", {"", "Wayland", false, false, true, kWithWayland}, true, "xcb", ""},
        ChoiceCase{
            "RequestedX11WithoutDisplay", {"xcb", "", false, false, false, kWithoutWayland}, false, "", ""},
        ChoiceCase{"RequestedWaylandWithoutPlugin",
                   {"wayland", "", true, true, true, kWithoutWayland},
                   false,
                   "",
                   ""},
        ChoiceCase{"RequestedWaylandEglWithPlugin",
                   {"wayland-egl", "", true, true, false, kWithWayland},
                   true,
                   "wayland-egl",
                   ""},
        ChoiceCase{"RequestedWaylandFallsBackToX11",
                   {"wayland;xcb", "", false, false, true, kWithWayland},
                   true,
                   "xcb",
                   "xcb"},
        ChoiceCase{"FallbackKeepsLaterEntriesAndOptions",
                   {"wayland;xcb:nograb;offscreen", "", true, true, false, kWithoutWayland},
                   true,
                   "offscreen",
                   "offscreen"},
        ChoiceCase{"FallbackKeepsOptionsOfChosenAndAfter",
                   {"wayland;xcb:nograb;offscreen", "", true, true, true, kWithoutWayland},
                   true,
                   "xcb",
                   "xcb:nograb;offscreen"},
        ChoiceCase{"RequestedDisregardsSessionType",
                   {"offscreen", "wayland", true, true, false, kWithWayland},
                   true,
                   "offscreen",
                   ""},
        ChoiceCase{"RequestedNamesCompareInLowerCase",
                   {"XCB:nograb", "", false, false, true, kWithoutWayland},
                   true,
                   "xcb",
                   ""},
        ChoiceCase{"EmptyEntriesAndOptionFieldsSkipped",
                   {";;:offscreen", "", false, false, false, kWithoutWayland},
                   true,
                   "offscreen",
                   ""},
        ChoiceCase{"UnknownPlatform", {"nonesuch", "", false, false, true, kWithoutWayland}, false, "", ""},
        ChoiceCase{"UnknownPlatformFallsBack",
                   {"nonesuch;minimal", "", false, false, false, kWithoutWayland},
                   true,
                   "minimal",
                   "minimal"},
        ChoiceCase{"NoPluginsAtAll", {"offscreen", "", false, false, true, {}}, false, "", ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.name); });

} // namespace
