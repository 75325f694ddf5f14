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

} // namespace qv::fuzzing
