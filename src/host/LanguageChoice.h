/* SPDX-License-Identifier: MIT */
#pragma once
// The user's language as a Windows language id, and the translation file suffix it selects.

#include <QLocale>
#include <QString>

namespace qv::host {

// The Windows primary language id of `language` (German 0x07, Japanese 0x11, English 0x09, ...), or 0
// for a language without one.
int primaryLanguageId(QLocale::Language language);

// The primary language id of the user's language, as the environment sets it for Qt.
int userLanguageId();

// "de" for German, "jp" for Japanese, empty for every other language; only the low 8 bits of `languageId`
// count, so sublanguages choose like their primary language.
QString translationSuffix(int languageId);

} // namespace qv::host
