// SPDX-License-Identifier: MIT
#include "settings/ShownText.h"

#include <cstdint>

namespace qv::settings {

namespace {

// The length of the well-formed UTF-8 sequence at the start of a text when it encodes a printable
// character; 0 otherwise.
std::size_t printableLength(std::string_view text) {
    // The text must not be empty; shownText calls this only while bytes remain.
    const auto lead = uint8_t(text[0]);
    if (lead >= 0x20 && lead < 0x7F)
        return 1;
    // C0 and C1 could only begin overlong forms, and F5 and above lie beyond Unicode, so none of
    // them is a lead byte.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // Also refuses a sequence cut off by the end of the text, before its missing bytes are read.
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((uint8_t(text[i]) & 0xC0) != 0x80)
            return 0;
    const auto second = uint8_t(text[1]);
    const bool controlC1 = lead == 0xC2 && second < 0xA0;
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool surrogate = lead == 0xED && second >= 0xA0;
    const bool beyondUnicode = lead == 0xF4 && second >= 0x90;
    return controlC1 || overlong || surrogate || beyondUnicode ? 0 : length;
}

} // namespace

std::string shownText(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t i = 0;
    // The limit counts bytes of input and is tested between characters, so a three-byte character
    // starting at byte 63 is still shown whole.
    while (i < text.size() && i < kMostShownBytes) {
        if (const std::size_t length = printableLength(text.substr(i))) {
            shown.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Consumes a single byte, so the next one is judged afresh: E2 82 41 becomes \xE2\x82A.
        const auto byte = uint8_t(text[i++]);
        shown += "\\x";
        shown += kHexDigits[byte >> 4];
        shown += kHexDigits[byte & 0xF];
    }
    if (i < text.size())
        shown += "...";
    return shown;
}

} // namespace qv::settings
