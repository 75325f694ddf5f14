/* SPDX-License-Identifier: MIT */
#pragma once
// A compact JSON text built value by value, for the commands' --json output. Keys appear in the order they
// are written; a number that is not finite (which JSON cannot hold) is written as null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace avcconfig {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the object member whose value is written next.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(int64_t number);
    JsonWriter& value(int number) { return value(int64_t(number)); }
    JsonWriter& value(uint64_t number);
    JsonWriter& value(double number);
    JsonWriter& value(bool truth);
    JsonWriter& null();

    // The text written so far; complete once every object and array is ended.
    const std::string& text() const { return text_; }

private:
    void beforeValue();
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);

    std::string text_;
    std::vector<bool> hasMembers_; // per open object or array: whether a comma precedes the next member
    bool afterKey_ = false;
};

} // namespace avcconfig
