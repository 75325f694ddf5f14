/* SPDX-License-Identifier: MIT */
#pragma once
// The printers the encoder library reports its findings through, and the texts they collect.

#include <cstddef>
#include <string>

namespace qv::companions {

// A formatted message with its line break and terminator fits this buffer; a longer one is cut.
inline constexpr std::size_t kMessageBufferSize = 544;

// Stands for a message whose format the C library refused.
inline constexpr const char* kUnformattableMessage = "(message could not be formatted)";

// The messages of the running or last check, each ending in its line break.
struct MessageTexts {
    std::string errors;
    std::string warnings;
    std::string informations;
};

const MessageTexts& messageTexts();
void clearMessageTexts();

// Translates a message format before it is used; null from it keeps the original format.
using LocalizeConvertStrFn = const char* (*)(const char* format);

// Null unbinds, leaving formats untranslated.
void bindLocalizeConvertStr(LocalizeConvertStrFn convert);

#if defined(__GNUC__)
#define QV_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define QV_PRINTF_FORMAT
#endif

void printError(const char* format, ...) QV_PRINTF_FORMAT;
void printWarning(const char* format, ...) QV_PRINTF_FORMAT;
void printInformation(const char* format, ...) QV_PRINTF_FORMAT;
// Progress reports have no place in the dialog.
void printProgress(const char* format, ...) QV_PRINTF_FORMAT;

} // namespace qv::companions
