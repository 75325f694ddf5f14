// SPDX-License-Identifier: MIT
#include "settings/TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace qv::settings {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t unitAt(std::string_view units, std::size_t at, TextEncoding encoding) {
    const auto first = uint8_t(units[at]), second = uint8_t(units[at + 1]);
    return encoding == TextEncoding::Utf16LittleEndian ? char32_t(first | second << 8)
                                                       : char32_t(first << 8 | second);
}

void appendUnit(std::string& out, char32_t unit, TextEncoding encoding) {
    const char high = char(unit >> 8), low = char(unit & 0xFF);
    if (encoding == TextEncoding::Utf16LittleEndian) {
        out.push_back(low);
        out.push_back(high);
    } else {
        out.push_back(high);
        out.push_back(low);
    }
}

bool isContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The lead bytes of UTF-8 sequences: how many continuation bytes follow, and the range the first of them
// must lie in so that the sequence is the shortest form of a value no greater than U+10FFFF. Three-byte
// sequences of surrogates are taken, as decodeUtf16 makes them of lone surrogates.
struct LeadByte {
    uint8_t lowest, highest; // lead bytes of this kind
    int continuations;
    uint8_t firstLowest, firstHighest;
};
constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

// The value of the UTF-8 sequence at `at` and its length; U+FFFD and 1 when no sequence starts there.
char32_t nextCodePoint(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = uint8_t(text[at]);
    length = 1;
    if (lead < 0x80)
        return lead;
    for (const LeadByte& kind : kLeadBytes) {
        if (lead < kind.lowest || lead > kind.highest)
            continue;
        if (at + std::size_t(kind.continuations) >= text.size())
            return kReplacementCharacter;
        const auto first = uint8_t(text[at + 1]);
        if (first < kind.firstLowest || first > kind.firstHighest)
            return kReplacementCharacter;
        char32_t value = lead & (0x3F >> kind.continuations);
        for (int i = 1; i <= kind.continuations; ++i) {
            const auto byte = uint8_t(text[at + std::size_t(i)]);
            if (!isContinuation(byte))
                return kReplacementCharacter;
            value = value << 6 | (byte & 0x3F);
        }
        length = 1 + std::size_t(kind.continuations);
        return value;
    }
    return kReplacementCharacter;
}

char* appendUtf8(char* out, char32_t value) {
    if (value < 0x80) {
        *out++ = char(value);
    } else if (value < 0x800) {
        *out++ = char(0xC0 | value >> 6);
        *out++ = char(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        *out++ = char(0xE0 | value >> 12);
        *out++ = char(0x80 | (value >> 6 & 0x3F));
        *out++ = char(0x80 | (value & 0x3F));
    } else {
        *out++ = char(0xF0 | value >> 18);
        *out++ = char(0x80 | (value >> 12 & 0x3F));
        *out++ = char(0x80 | (value >> 6 & 0x3F));
        *out++ = char(0x80 | (value & 0x3F));
    }
    return out;
}

// The encoding the marks alone tell: a file without one is Utf8 here, whatever bytes it holds.
TextEncoding encodingByMark(std::string_view bytes) {
    // An odd number of bytes is no UTF-16: the file is then taken as the bytes it holds.
    if (bytes.size() % 2 == 0 && bytes.starts_with(kUtf16LittleEndianMark))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.size() % 2 == 0 && bytes.starts_with(kUtf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    return bytes.starts_with(kUtf8Mark) ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
}

FileText textInEncoding(std::string_view bytes, TextEncoding encoding) {
    FileText file;
    file.encoding = encoding;
    file.text = bytes.substr(byteOrderMark(encoding).size());
    if (isUtf16(encoding)) {
        file.decoded = std::make_unique_for_overwrite<char[]>(decodedUtf16Capacity(file.text.size()));
        file.text =
            std::string_view(file.decoded.get(), decodeUtf16(file.text, encoding, file.decoded.get()));
    }
    return file;
}

} // namespace

bool holdsNulByte(std::string_view text) {
    return !text.empty() && std::memchr(text.data(), '\0', text.size()) != nullptr;
}

TextEncoding detectTextEncoding(std::string_view bytes) {
    const TextEncoding marked = encodingByMark(bytes);
    return !isUtf16(marked) && holdsNulByte(bytes) ? TextEncoding::NotText : marked;
}

std::string_view byteOrderMark(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        return kUtf8Mark;
    case TextEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianMark;
    case TextEncoding::Utf16BigEndian:
        return kUtf16BigEndianMark;
    case TextEncoding::Utf8:
    case TextEncoding::NotText:
        break;
    }
    return {};
}

bool isUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

bool startsWithAMark(std::string_view bytes) {
    return bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LittleEndianMark) ||
           bytes.starts_with(kUtf16BigEndianMark);
}

std::size_t decodeUtf16(std::string_view units, TextEncoding encoding, char* out) {
    char* const begin = out;
    for (std::size_t at = 0; at + 1 < units.size(); at += 2) {
        char32_t value = unitAt(units, at, encoding);
        if (isHighSurrogate(value) && at + 3 < units.size()) {
            if (const char32_t next = unitAt(units, at + 2, encoding); isLowSurrogate(next)) {
                value = 0x10000 + ((value - 0xD800) << 10) + (next - 0xDC00);
                at += 2;
            }
        }
        out = appendUtf8(out, value);
    }
    return std::size_t(out - begin);
}

FileText textOfBytes(std::string_view bytes) {
    return textInEncoding(bytes, detectTextEncoding(bytes));
}

FileText textOfBytesUnlessNul(std::string_view bytes) {
    const TextEncoding marked = encodingByMark(bytes);
    // A file with a UTF-8 mark that is NotText keeps the mark in its text: the look cannot wait there.
    return textInEncoding(bytes, marked == TextEncoding::Utf8WithMark ? detectTextEncoding(bytes) : marked);
}

void appendUtf16(std::string& out, std::string_view text, TextEncoding encoding) {
    out.reserve(out.size() + text.size() * 2);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const char32_t value = nextCodePoint(text, at, length);
        at += length;
        if (value < 0x10000) {
            appendUnit(out, value, encoding);
        } else {
            appendUnit(out, 0xD800 + ((value - 0x10000) >> 10), encoding);
            appendUnit(out, 0xDC00 + ((value - 0x10000) & 0x3FF), encoding);
        }
    }
}

} // namespace qv::settings
