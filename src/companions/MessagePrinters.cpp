// SPDX-License-Identifier: MIT
#include "companions/MessagePrinters.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace qv::companions {

namespace {

// Leaves room for the line break and the terminator.
constexpr std::size_t kMaxMessageLength = kMessageBufferSize - 2;
// A UTF-8 character has at most three bytes after its first.
constexpr std::size_t kMaxContinuationBytes = 3;

// One set of texts serves the whole process, built on first use. Each printer appends to it, so
// findings add up until clearMessageTexts is called.
MessageTexts& texts() {
    static MessageTexts collected;
    return collected;
}

LocalizeConvertStrFn& boundConvert() {
    static LocalizeConvertStrFn convert = nullptr;
    return convert;
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Moves a cut at `length` back so that no character is split; buffer[length] must be the first byte
// dropped.
std::size_t cutAtCharacterBoundary(const char* buffer, std::size_t length) {
    // If a cut at 542 finds buffer[542] to be the second byte of a two-byte character, one step
    // back gives 541, where the first byte stands, and that byte is dropped too. The step limit
    // keeps text that is not UTF-8 from losing more than three bytes.
    for (std::size_t steps = 0;
         steps < kMaxContinuationBytes && length > 0 && isContinuationByte(buffer[length]); ++steps) {
        --length;
    }
    return length;
}

// The translated format is applied to the original arguments, so it must take the same types in
// the same order. The arguments are read once here; starting and ending the list is the caller's
// part.
void appendMessage(std::string& text, const char* format, va_list arguments) {
    const LocalizeConvertStrFn convert = boundConvert();
    const char* translated = (convert != nullptr && format != nullptr) ? convert(format) : nullptr;
    const char* effectiveFormat = translated != nullptr ? translated : format;

    std::array<char, kMessageBufferSize> buffer{};
    const int written = effectiveFormat != nullptr
                            ? std::vsnprintf(buffer.data(), buffer.size(), effectiveFormat, arguments)
                            : -1;

    std::size_t length = 0;
    if (written < 0) {
        length = std::strlen(kUnformattableMessage);
        std::memcpy(buffer.data(), kUnformattableMessage, length);
    } else {
        // vsnprintf returns the length the whole message needs, not what it stored. For 600 it
        // stores 543 characters, so buffer[542] still holds the first dropped byte when the
        // boundary is looked for, and only then does the line break overwrite it.
        const auto formattedLength = static_cast<std::size_t>(written);
        length = std::min(formattedLength, kMaxMessageLength);
        if (formattedLength > kMaxMessageLength) {
            length = cutAtCharacterBoundary(buffer.data(), length);
        }
    }
    buffer[length] = '\n';
    buffer[length + 1] = '\0';
    // The count takes in the line break but not the terminator.
    text.append(buffer.data(), length + 1);
}

} // namespace

const MessageTexts& messageTexts() {
    return texts();
}

void clearMessageTexts() {
    MessageTexts& collected = texts();
    collected.errors.clear();
    collected.warnings.clear();
    collected.informations.clear();
}

void bindLocalizeConvertStr(LocalizeConvertStrFn convert) {
    boundConvert() = convert;
}

void printError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    appendMessage(texts().errors, format, arguments);
    va_end(arguments);
}

void printWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    appendMessage(texts().warnings, format, arguments);
    va_end(arguments);
}

void printInformation(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    appendMessage(texts().informations, format, arguments);
    va_end(arguments);
}

void printProgress(const char*, ...) {}

} // namespace qv::companions
