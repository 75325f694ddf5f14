/* SPDX-License-Identifier: MIT */
#pragma once
// Keys and presets found from what a user typed, and the nearest ones suggested for a slip of the
// keyboard, as git suggests a command.

#include <optional>
#include <string>
#include <string_view>

namespace avcconfig {

// The video type id of a preset given by its name in any case (h264_high), its id ("8") or a prefix of
// exactly one name in any case ("h264_ipod_" for H264_iPOD_640x480); nothing otherwise.
std::optional<int> videoTypeOf(std::string_view preset);

// Why `preset` names no preset: "unknown preset \"x\"" with the nearest name, or the presets an ambiguous
// prefix could mean; `what` names what the preset stands for where it is no "preset" ("format").
std::string presetProblem(std::string_view preset, std::string_view what = "preset");

// "unknown key \"x\"" with the nearest key of the table where one is near.
std::string keyProblem(std::string_view key);

} // namespace avcconfig
