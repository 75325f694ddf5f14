/* SPDX-License-Identifier: MIT */
#pragma once
// The language the user reads messages in, as the environment's locale says.

#include "settings/ControlNames.h"

namespace avcconfig {

// German or Japanese when the first of LC_ALL, LC_MESSAGES and LANG that is set names it ("de_DE.UTF-8",
// "ja_JP"), English otherwise.
qv::settings::NameLanguage userLanguage();

} // namespace avcconfig
