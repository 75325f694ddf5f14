/* SPDX-License-Identifier: MIT */
#pragma once
// The words show prints beside a value, read back as the value they stand for: set takes
// "profile_id=High" as it takes "profile_id=3".

#include "settings/SettingsKeys.h"

#include <optional>
#include <string>
#include <string_view>

namespace avcconfig {

// The number `text` stands for as the key's value: the code of a coded key's name, ASCII case ignored
// ("high" gives "3" for profile_id, "4:2:2" gives "3" for chroma_format), or the quotient of a fraction
// for a decimal key ("30000/1001"); nothing when `text` is no such word.
std::optional<std::string> numberOfWord(const qv::settings::SettingsKey& key, std::string_view text);

// The names a coded key takes ("Baseline, Main, ..."), or an empty text for other keys.
std::string wordsOf(const qv::settings::SettingsKey& key);

} // namespace avcconfig
