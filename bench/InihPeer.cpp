// SPDX-License-Identifier: MIT
#include "InihPeer.h"

#include "ValueText.h"

#include <ini.h>
#include <strings.h>

namespace qv::bench {

namespace {

// Debian's build cuts lines at 199 characters, which would lose both 64-entry lists, and treats only ";"
// as an inline comment; its limits are run-time globals. The line buffer then lives on the heap, sized by
// the initial allocation (the stack one keeps its compiled-in size).
void configureInih() {
    static char numberSign[] = "#";
    constexpr int kLineBytes = 1024;
    ini_use_stack = false;
    ini_initial_alloc = kLineBytes;
    ini_max_line = kLineBytes;
    ini_start_comment_prefixes = numberSign;
    ini_inline_comment_prefixes = numberSign;
    ini_allow_no_value = true;
}

int storeEntry(void* user, const char* section, const char* name, const char* value) {
    if (value == nullptr || strcasecmp(section, settings::kSettingsSection.data()) != 0)
        return 1;
    if (const settings::SettingsKey* key = findSettingsKey(name))
        storeValueText(*static_cast<AVCEncoderSettings*>(user), *key, value);
    return 1;
}

} // namespace

bool loadWithInih(const char* path, AVCEncoderSettings& settings) {
    static const bool configured = (configureInih(), true);
    return configured && ini_parse(path, storeEntry, &settings) == 0;
}

} // namespace qv::bench
