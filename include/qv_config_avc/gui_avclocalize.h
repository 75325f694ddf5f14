/* SPDX-License-Identifier: MIT */
#pragma once
/* What the module and the localization library agree on: the two functions the module resolves. Plain C,
 * so the library can be written in either language. */

#ifdef __cplusplus
extern "C" {
#endif

/* Told once per dialog run: the low 8 bits of the user's language id (7 German, 0x11 Japanese). */
typedef void (*LocalizeSetLanguageFn)(int language);

/* The translation of a message format, taking the same arguments in the same order, or null when there
 * is none. The text stays valid while the library is loaded. */
typedef const char* (*LocalizeConvertStrFn)(const char* format);

#define QV_LOCALIZE_SET_LANGUAGE_SYMBOL "localizeSetLanguage"
#define QV_LOCALIZE_CONVERT_STR_SYMBOL "localizeConvertStr"
#if defined(_WIN32)
#define QV_LOCALIZE_LIBRARY_FILE "gui_avclocalize.dll"
#else
#define QV_LOCALIZE_LIBRARY_FILE "gui_avclocalize.so"
#endif

#ifdef __cplusplus
}
#endif
