/* SPDX-License-Identifier: MIT */
#pragma once
// Splitting a file's text into lines: a line ends at LF, CR or CRLF, and empty lines do not count.

#include <cstring>
#include <optional>
#include <string_view>

namespace qv::settings {

// Calls onLine(std::string_view) for every non-empty line in order while it returns true.
template <typename OnLine>
void forEachNonEmptyLine(std::string_view text, OnLine&& onLine) {
    if (text.empty())
        return; // which may be a view of no memory at all, which memchr must not be given
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // Most files hold no CR at all, and then only LFs need looking for. Otherwise the next LF is looked
    // up once per LF, so that a file of lone CRs is not scanned again for every line.
    const bool hasCarriageReturns = std::memchr(begin, '\r', text.size()) != nullptr;
    const char* nextLineFeed = nullptr;
    for (const char* position = begin; position < end;) {
        if (nextLineFeed < position) {
            nextLineFeed = static_cast<const char*>(std::memchr(position, '\n', std::size_t(end - position)));
            if (!nextLineFeed)
                nextLineFeed = end;
        }
        const char* lineEnd =
            hasCarriageReturns
                ? static_cast<const char*>(std::memchr(position, '\r', std::size_t(nextLineFeed - position)))
                : nullptr;
        const char* following = nullptr;
        if (lineEnd) {
            following = lineEnd + 1;
            if (following < end && *following == '\n')
                ++following;
        } else {
            lineEnd = nextLineFeed;
            following = nextLineFeed + 1;
        }
        if (lineEnd > position && !onLine(std::string_view(position, std::size_t(lineEnd - position))))
            return;
        position = following;
    }
}

// Calls onLine(std::string_view) for every line that starts with c (the lines forEachNonEmptyLine gives),
// in order, while it returns true: only the places of c are looked at, not every line's end.
template <typename OnLine>
void forEachLineStartingWith(std::string_view text, char c, OnLine&& onLine) {
    if (text.empty())
        return;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* position = begin; position < end;) {
        const auto* found = static_cast<const char*>(std::memchr(position, c, std::size_t(end - position)));
        if (!found)
            return;
        position = found + 1;
        if (found != begin && found[-1] != '\n' && found[-1] != '\r')
            continue;
        const char* lineEnd = found;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        if (!onLine(std::string_view(found, std::size_t(lineEnd - found))))
            return;
        position = lineEnd;
    }
}

// The text's first line break (CR LF, LF or a lone CR), which the writer ends every line with; nothing
// when the text has none.
inline std::optional<std::string_view> firstLineBreak(std::string_view text) {
    // A loop over the first line costs less than a general search for either byte.
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    if (end == text.size())
        return std::nullopt;
    if (text[end] == '\n')
        return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

// Whether the text holds no more than one non-empty line, found without a look at the lines after the second.
inline bool holdsAtMostOneLine(std::string_view text) {
    auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
    std::size_t at = 0;
    while (at < text.size() && isBreak(text[at]))
        ++at;
    while (at < text.size() && !isBreak(text[at]))
        ++at;
    while (at < text.size() && isBreak(text[at]))
        ++at;
    return at == text.size();
}

} // namespace qv::settings
