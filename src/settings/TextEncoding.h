/* SPDX-License-Identifier: MIT */
#pragma once
// How the bytes of a config file hold its text: UTF-8 (or any other bytes without NUL) with or without a
// byte-order mark, UTF-16 in either byte order after its mark, or no text at all. The store reads every
// file as the UTF-8 text this gives and writes it back in the encoding it was found in.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qv::settings {

enum class TextEncoding {
    Utf8,              // no mark; bytes that are not UTF-8 are kept as they are
    Utf8WithMark,      // starts with EF BB BF
    Utf16LittleEndian, // starts with FF FE and holds whole 16-bit units
    Utf16BigEndian,    // starts with FE FF and holds whole 16-bit units
    NotText,           // holds a NUL byte and is not UTF-16: a save refuses to replace it
};

// The encoding of a file's bytes; an empty file is Utf8. The one place that decides it: the store keeps
// the result of the file it read (ConfigStore::encoding()).
TextEncoding detectTextEncoding(std::string_view bytes);

// The mark a file of the encoding starts with; empty for Utf8 and NotText.
std::string_view byteOrderMark(TextEncoding encoding);

bool isUtf16(TextEncoding encoding);

// Whether the bytes start with any of the marks, whatever follows; the longest mark is kLongestMark bytes.
bool startsWithAMark(std::string_view bytes);
inline constexpr std::size_t kLongestMark = 3;

// The most bytes of text decodeUtf16 makes of a file of `size` bytes.
constexpr std::size_t decodedUtf16Capacity(std::size_t size) {
    return size / 2 * 3;
}

// Decodes the 16-bit units of `units` (the bytes after the mark, an even number of them) into UTF-8 at
// `out`, which holds decodedUtf16Capacity(units.size()) bytes; gives the number of bytes written. A lone
// surrogate becomes the three bytes UTF-8 would give its value, so that encoding the text again gives
// back every unit.
std::size_t decodeUtf16(std::string_view units, TextEncoding encoding, char* out);

// The text a file's bytes hold, as the store reads it: after the mark, UTF-16 decoded to UTF-8.
struct FileText {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string_view text;           // within the bytes given, or within `decoded`
    std::unique_ptr<char[]> decoded; // holds the text of UTF-16 units; empty for the other encodings
};
FileText textOfBytes(std::string_view bytes);
// The same text, without the look for a NUL byte where the text does not depend on it: a file without a
// mark is given as Utf8 even where it is NotText, for holdsNulByte to tell apart when it matters (a save).
FileText textOfBytesUnlessNul(std::string_view bytes);
// Whether the text of a file without a mark holds a NUL byte, which makes the file NotText.
bool holdsNulByte(std::string_view text);

// Appends the UTF-16 units of the UTF-8 text (as decodeUtf16 makes it) to `out` in the encoding's byte
// order; a byte that begins no UTF-8 sequence becomes U+FFFD.
void appendUtf16(std::string& out, std::string_view text, TextEncoding encoding);

} // namespace qv::settings
