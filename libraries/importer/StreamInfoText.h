/* SPDX-License-Identifier: MIT */
#pragma once
// Texts into the fixed arrays of the stream-information struct.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace qv::importer {

// Copies `text` into `target`, cut at a character boundary so that it stays valid UTF-8, always ending
// in a zero.
template <std::size_t N>
void setText(char (&target)[N], std::string_view text) {
    std::size_t length = text.size() < N ? text.size() : N - 1;
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u)
            --length;
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

} // namespace qv::importer
