/* SPDX-License-Identifier: MIT */
#pragma once
// A preset in one line, made from the encoder library's own defaults for it (picture, frame rates,
// profile and level, rate control): the preset list's tooltips and `avcconfig presets` show the same text.

#include <functional>
#include <string>

namespace qv::companions {

// Gives the user's wording of an English text in a translation context; the identity keeps English.
using Translate = std::function<std::string(const char* context, const char* text)>;

// The description of a video type, from the NTSC and PAL defaults of the loaded encoder library, or an
// empty text when none is loaded. "1920 x 1080 interlaced, 29.97 or 25 fps, High profile at level 4.1,
// Variable Bitrate: 25 Mbit/s, peak 40 Mbit/s".
std::string describePreset(int videoType, const Translate& translate);

// The identity translation.
std::string untranslated(const char* context, const char* text);

} // namespace qv::companions
