// SPDX-License-Identifier: MIT
#include "JsonWriter.h"

#include <charconv>
#include <cmath>

namespace avcconfig {

// Builds JSON text in one growing string, with the commas placed by beforeValue, which runs ahead
// of each value, key and opening bracket. hasMembers_ keeps a flag for each open container, and
// afterKey_ says that the next value belongs to a name just written and takes no comma. Inside an
// object, key("a").value(1).key("b").value(2) thus gives "a":1,"b":2. Callers must pair each begin
// with its matching end and follow each key with one value.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMembers_.empty()) {
        if (hasMembers_.back())
            text_ += ',';
        hasMembers_.back() = true;
    }
}

JsonWriter& JsonWriter::open(char bracket) {
    // Must come before the push: the comma belongs to the enclosing container, not to the new one.
    beforeValue();
    text_ += bracket;
    hasMembers_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    // Needs an open container, as pop_back on an empty vector is undefined.
    hasMembers_.pop_back();
    text_ += bracket;
    return *this;
}

JsonWriter& JsonWriter::beginObject() {
    return open('{');
}
JsonWriter& JsonWriter::endObject() {
    return close('}');
}
JsonWriter& JsonWriter::beginArray() {
    return open('[');
}
JsonWriter& JsonWriter::endArray() {
    return close(']');
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // The name goes out as a string value, which gives it its comma and escaping. The flag is set
    // only afterwards, or this call would use it up itself.
    value(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    text_ += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (c == '\n') {
            text_ += "\\n";
        } else if (c == '\t') {
            text_ += "\\t";
        } else if (c == '\r') {
            text_ += "\\r";
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            text_ += "\\u00";
            text_ += kHex[byte >> 4];
            text_ += kHex[byte & 0xf];
        } else {
            text_ += c; // UTF-8 passes as it is
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(int64_t number) {
    beforeValue();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(uint64_t number) {
    beforeValue();
    text_ += std::to_string(number);
    return *this;
}

// The early returns come before beforeValue because the functions they call run it themselves; a
// second run would add a stray comma.
JsonWriter& JsonWriter::value(double number) {
    if (!std::isfinite(number))
        return null();
    // Whole numbers as integers (the shortest form would write 25000000 as 2.5e+07); any other number as
    // the shortest text that reads back as the same double.
    if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0)
        return value(int64_t(number));
    beforeValue();
    char digits[64];
    // to_chars writes no terminating zero, so the end pointer bounds the append.
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    text_.append(digits, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::value(bool truth) {
    beforeValue();
    text_ += truth ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    text_ += "null";
    return *this;
}

} // namespace avcconfig
