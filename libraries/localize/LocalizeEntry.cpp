// SPDX-License-Identifier: MIT
// The library's two C functions. The language is the one thing kept between calls: the module sets it
// once per dialog run, before any message is converted.

#include "MessageTranslations.h"
#include "qv_config_avc/gui_avclocalize.h"

#define QV_LOCALIZE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int& currentLanguage() {
    static int language = 0;
    return language;
}

} // namespace

QV_LOCALIZE_EXPORT void localizeSetLanguage(int language) {
    currentLanguage() = language & 0xFF;
}

QV_LOCALIZE_EXPORT const char* localizeConvertStr(const char* format) {
    if (!format)
        return nullptr;
    return qv::localize::translate(format, currentLanguage());
}
