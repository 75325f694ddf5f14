/* SPDX-License-Identifier: MIT */
#pragma once
// What a save must do to the lines of a file: lines it does not set keep all their non-blank text and read
// back as before; it only changes values of the section's keys and adds entries (and the section).

#include "settings/ConfigStore.h"

#include <string_view>

namespace qv::fuzzing {

// Aborts when `written` (the text a save of `before` wrote) breaks that rule. `setByTheSave` tells the
// keys the save sets (ignoring case), `section` the section they belong to.
void checkSaveKeptEveryLine(std::string_view before, std::string_view written, std::string_view section,
                            bool (*setByTheSave)(std::string_view key));

// Aborts when `written`, the text a save of `before` wrote with the record `before` loads as, loses any
// non-blank text of a line of `before` (a line that the aligned form would lose text of is written as
// read), or turns a line of blanks into anything else. Lines of `exceptKey` (whose value a load may
// adjust) are only required to keep their key.
void checkUnchangedSaveKeptText(std::string_view before, std::string_view written, std::string_view section,
                                bool (*setByTheSave)(std::string_view key), std::string_view exceptKey);

} // namespace qv::fuzzing
