// SPDX-License-Identifier: MIT
#include "settings/ConfigValues.h"

#include "settings/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace qv::settings {

namespace {

// Copying the bytes lets data point at a field of any alignment, since callers pass untyped
// pointers.
template <typename T>
T loadElement(const void* element) {
    T value;
    std::memcpy(&value, element, sizeof value);
    return value;
}

template <typename T>
void storeElement(void* element, T value) {
    std::memcpy(element, &value, sizeof value);
}

template <typename T>
void writeInteger(std::string& out, const void* element) {
    if constexpr (std::is_signed_v<T>)
        appendInteger(out, loadElement<T>(element));
    else
        appendUnsigned(out, loadElement<T>(element));
}

// Integer texts clamp to the signed 32-bit range, then are cut to the field's width. An unsigned 32-bit
// field reaches up to its own maximum, so that every value the writer produces reads back.
constexpr int64_t kIntegerMinimum = std::numeric_limits<int32_t>::min();
template <typename T>
constexpr int64_t kIntegerMaximum = std::is_same_v<T, uint32_t>
                                        ? int64_t(std::numeric_limits<uint32_t>::max())
                                        : int64_t(std::numeric_limits<int32_t>::max());

// The cast after the clamp keeps only the low bits: for a uint8_t field, 300 is within the clamp
// and is stored as 44, and -1 as 255.
template <typename T>
void storeInteger(void* element, int64_t value) {
    storeElement(element, static_cast<T>(std::clamp(value, kIntegerMinimum, kIntegerMaximum<T>)));
}

template <typename T>
void readInteger(std::string_view text, void* element) {
    int64_t value = 0;
    // The parser with bounds runs only when the text is not a plain decimal; storeInteger clamps
    // the result of either path.
    if (!readPlainDecimal(text, value))
        value = parseIntegerText(text, kIntegerMinimum, kIntegerMaximum<T>);
    storeInteger<T>(element, value);
}

// Bypasses storeInteger, whose clamp would cut a 64-bit value to the 32-bit range.
void readInt64(std::string_view text, void* element) {
    storeElement(element, parseInt64Text(text));
}

void writeDouble(std::string& out, const void* element) {
    appendFixed(out, loadElement<double>(element), kSavedDecimals);
}

void writeShortestDouble(std::string& out, const void* element) {
    appendShortest(out, loadElement<double>(element));
}

void readDouble(std::string_view text, void* element) {
    storeElement(element, parseDoubleText(text));
}

// A null pointer adds nothing, so it is saved as an empty text and loads back as an allocated
// empty string, not as null.
void writeText(std::string& out, const void* element) {
    if (const char* text = loadElement<const char*>(element))
        out.append(text);
}

void readText(std::string_view text, void* element) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) {
        // An empty value may be a view of no text at all, which memcpy must not be given.
        if (!text.empty())
            std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
    }
    storeElement(element, copy);
}

bool isListSeparator(char c) {
    return c == ' ' || c == ',';
}

std::size_t listElementLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && !isListSeparator(text[length]))
        ++length;
    return length;
}

// Reads the list element at the start of the text, up to the first separator, with Read; gives its
// length.
template <void (*Read)(std::string_view, void*)>
std::size_t readListElement(std::string_view text, void* element) {
    const std::size_t length = listElementLength(text);
    Read(text.substr(0, length), element);
    return length;
}

// The text inside a brace list "{a, b,c}": from after the "{" to the first "}" or the end; nothing for
// a text that does not start with "{".
std::optional<std::string_view> listBody(std::string_view text) {
    if (text.empty() || text.front() != '{')
        return std::nullopt;
    const std::size_t close = text.find('}');
    return text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
}

// Splits a list body at spaces and commas, giving at most capacity elements in turn to readElement,
// which reads the element at the start of the rest and gives its length; gives the position where the
// walk stopped.
template <typename ReadElement>
std::size_t walkList(std::string_view body, int capacity, int& elements, ReadElement&& readElement) {
    elements = 0;
    std::size_t i = 0;
    while (i < body.size() && elements < capacity) {
        if (isListSeparator(body[i])) {
            ++i;
            continue;
        }
        i += readElement(body.substr(i), elements);
        ++elements;
    }
    return i;
}

// Stores at most *count elements of a brace list and sets *count to the number stored.
template <std::size_t (*ReadElement)(std::string_view, void*), std::size_t ElementSize>
void readList(std::string_view text, void* data, int* count) {
    const int capacity = *count;
    *count = 0;
    const std::optional<std::string_view> body = listBody(text);
    if (!body)
        return;
    auto* elements = static_cast<unsigned char*>(data);
    walkList(*body, capacity, *count, [elements](std::string_view rest, int index) {
        return ReadElement(rest, elements + std::size_t(index) * ElementSize);
    });
}

// readList for integers in one pass over the text: a plain decimal element, as a save writes them, is read
// as its digits are passed; any other takes the general rules.
template <typename T>
void readIntegerList(std::string_view text, void* data, int* count) {
    const int capacity = *count;
    *count = 0;
    if (text.empty() || text.front() != '{')
        return;
    auto* elements = static_cast<unsigned char*>(data);
    const char* p = text.data() + 1;
    const char* const end = text.data() + text.size();
    // The list ends at its first "}" or with the text.
    auto endsElement = [end](const char* at) { return at == end || isListSeparator(*at) || *at == '}'; };
    int stored = 0;
    // A list as a save writes it, "{" and plain decimal elements parted by "," up to a closing "}" that ends
    // the text: that "}" stops every scan, so no step looks for the end. Anything else is left to the
    // general loop below, from the element it stands in.
    if (text.back() == '}') {
        while (stored < capacity) {
            // Most elements have one or two digits, read without a loop. A digit is never the text's last
            // byte, so the byte after one can be read.
            const unsigned first = unsigned(*p) - '0';
            if (first > 9)
                break;
            const char* digit = p + 1;
            uint64_t magnitude = first;
            if (const unsigned second = unsigned(*digit) - '0'; second <= 9) {
                magnitude = magnitude * 10 + second;
                for (unsigned value = 0; (value = unsigned(*++digit) - '0') <= 9;)
                    magnitude = magnitude * 10 + value;
            }
            if (std::size_t(digit - p) > kPlainDecimalDigits || (*digit != ',' && *digit != '}'))
                break;
            storeInteger<T>(elements + std::size_t(stored) * sizeof(T), int64_t(magnitude));
            ++stored;
            p = digit;
            if (*p == '}')
                break;
            ++p;
        }
    }
    while (p < end && stored < capacity) {
        if (isListSeparator(*p)) {
            ++p;
            continue;
        }
        if (*p == '}')
            break;
        void* const element = elements + std::size_t(stored) * sizeof(T);
        const char* const most = p + std::min(std::size_t(end - p), kPlainDecimalDigits);
        const char* digit = p;
        uint64_t magnitude = 0;
        for (unsigned value = 0; digit < most && (value = unsigned(*digit) - '0') <= 9; ++digit)
            magnitude = magnitude * 10 + value;
        if (digit > p && endsElement(digit)) {
            storeInteger<T>(element, int64_t(magnitude));
        } else {
            while (!endsElement(digit))
                ++digit;
            readInteger<T>(std::string_view(p, std::size_t(digit - p)), element);
        }
        p = digit;
        ++stored;
    }
    *count = stored;
}

bool onlyBlanks(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isConfigBlank(c); });
}

template <typename T>
ElementReading inspectInteger(std::string_view text) {
    T stored{};
    readInteger<T>(text, &stored);
    // The number as written, beyond any field's range, against what the field holds of it.
    const int64_t written =
        parseIntegerText(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    return {onlyBlanks(text.substr(integerTextLength(text))), written == int64_t(stored)};
}

// The value wraps modulo 2^64 by design: every number fits.
ElementReading inspectInt64(std::string_view text) {
    return {onlyBlanks(text.substr(int64TextLength(text))), true};
}

ElementReading inspectDouble(std::string_view text) {
    const DoubleReading reading = readDoubleText(text);
    return {onlyBlanks(text.substr(reading.length)), !reading.outOfRange};
}

ElementReading inspectText(std::string_view) {
    return {true, true};
}

template <typename T, void (*Write)(std::string&, const void*), void (*WriteExact)(std::string&, const void*),
          void (*Read)(std::string_view, void*), ElementReading (*Inspect)(std::string_view)>
constexpr ConfigValueType valueType(std::string_view name) {
    return {name, sizeof(T), Write, WriteExact, Read, readList<readListElement<Read>, sizeof(T)>, Inspect};
}

template <typename T>
constexpr ConfigValueType integerType(std::string_view name) {
    return {name,           sizeof(T),          writeInteger<T>,  writeInteger<T>,
            readInteger<T>, readIntegerList<T>, inspectInteger<T>};
}

constexpr ConfigValueType kValueTypes[] = {
    integerType<uint8_t>("byte"),
    integerType<uint8_t>("uint8"),
    integerType<int8_t>("int8"),
    integerType<int16_t>("short"),
    integerType<uint16_t>("uint16"),
    integerType<int16_t>("int16"),
    integerType<uint32_t>("uint32"),
    integerType<int32_t>("int32"),
    integerType<int32_t>("int"),
    valueType<int64_t, writeInteger<int64_t>, writeInteger<int64_t>, readInt64, inspectInt64>("int64"),
    valueType<double, writeDouble, writeShortestDouble, readDouble, inspectDouble>("dbl"),
    valueType<const char*, writeText, writeText, readText, inspectText>("str"),
};

// Whether loading text would leave the field as it is. A "str" load makes a copy of the text, which is
// the same value only when the texts are the same.
bool loadLeavesField(std::string_view text, const ConfigValueType& type, const void* data, const int* count) {
    if (type.read == readText)
        return false;
    const auto* field = static_cast<const unsigned char*>(data);
    const std::size_t size = type.elementSize * std::size_t(count ? *count : 1);
    // The settings' fields fit the buffer on the stack; a larger one is copied to the heap.
    std::array<unsigned char, 512> onStack;
    std::vector<unsigned char> onHeap;
    unsigned char* loaded = onStack.data();
    if (size > onStack.size()) {
        onHeap.resize(size);
        loaded = onHeap.data();
    }
    std::memcpy(loaded, field, size);
    int loadedCount = count ? *count : 0;
    loadConfigValue(text, type, loaded, count ? &loadedCount : nullptr);
    return std::memcmp(loaded, field, size) == 0;
}

// A line that holds the field's value in other words keeps them.
void setValue(ConfigStore& store, std::string_view section, std::string_view key, std::string_view text,
              const ConfigValueType& type, const void* data, const int* count) {
    store.set(section, key, text,
              [&](std::string_view valueAsRead) { return loadLeavesField(valueAsRead, type, data, count); });
}

int32_t saveValue(ConfigStore& store, std::string_view section, std::string_view key,
                  const ConfigValueType* type, const void* data, const int* count) {
    std::string text;
    if (!count) {
        if (type && data) {
            type->write(text, data);
            setValue(store, section, key, text, *type, data, count);
        } else if (type == nullptr) {
            store.set(section, key, text);
        }
        return 0;
    }
    if (!type || !data || *count < 1)
        return 0;
    const auto* element = static_cast<const unsigned char*>(data);
    text.push_back('{');
    for (int i = 0; i < *count; ++i, element += type->elementSize) {
        if (i > 0)
            text.push_back(',');
        type->write(text, element);
    }
    text.push_back('}');
    setValue(store, section, key, text, *type, data, count);
    return 0;
}

int32_t loadValue(ConfigStore& store, std::string_view section, std::string_view key,
                  const ConfigValueType* type, void* data, int* count) {
    const std::optional<std::string_view> text = store.find(section, key);
    // Only a missing key gives 1, and data and count then keep what the caller put there, such as
    // defaults.
    if (!text)
        return 1;
    if (type && data)
        loadConfigValue(*text, *type, data, count);
    return 0;
}

} // namespace

void loadConfigValue(std::string_view text, const ConfigValueType& type, void* data, int* count) {
    if (count)
        type.readList(text, data, count);
    else
        type.read(text, data);
}

ValueReading inspectConfigValue(std::string_view text, const ConfigValueType& type, int capacity) {
    if (capacity == 0) {
        const ElementReading element = type.inspect(text);
        return {element.takenWhole, element.fitsField, true};
    }
    const std::optional<std::string_view> body = listBody(text);
    if (!body)
        return {false, true, false};
    ValueReading reading;
    int elements = 0;
    const std::size_t stop = walkList(*body, capacity, elements, [&](std::string_view rest, int) {
        const std::size_t length = listElementLength(rest);
        const ElementReading element = type.inspect(rest.substr(0, length));
        reading.takenWhole = reading.takenWhole && element.takenWhole;
        reading.fitsField = reading.fitsField && element.fitsField;
        return length;
    });
    // Elements beyond the field's capacity, and text after the closing brace, are not read.
    const std::string_view unread = body->substr(stop);
    const bool elementsLeft =
        std::any_of(unread.begin(), unread.end(), [](char c) { return !isListSeparator(c); });
    const std::size_t close = text.find('}');
    const std::string_view afterList =
        close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
    if (elementsLeft || !onlyBlanks(afterList))
        reading.takenWhole = false;
    return reading;
}

// Names match exactly, including case. The result points into a constant table, so it stays valid
// and callers may keep it to skip later lookups.
const ConfigValueType* findConfigValueType(std::string_view name) {
    for (const ConfigValueType& type : kValueTypes)
        if (type.name == name)
            return &type;
    return nullptr;
}

int32_t exchangeConfigValue(ConfigStore& store, std::string_view mode, std::string_view section,
                            std::string_view key, std::string_view type, void* data, int* count) {
    if (mode == "save")
        return exchangeConfigValue(store, ConfigExchange::Save, section, key, findConfigValueType(type), data,
                                   count);
    if (mode == "load")
        return exchangeConfigValue(store, ConfigExchange::Load, section, key, findConfigValueType(type), data,
                                   count);
    // An unknown mode returns 1 without touching the store or data.
    return 1;
}

int32_t exchangeConfigValue(ConfigStore& store, ConfigExchange mode, std::string_view section,
                            std::string_view key, const ConfigValueType* type, void* data, int* count) {
    return mode == ConfigExchange::Save ? saveValue(store, section, key, type, data, count)
                                        : loadValue(store, section, key, type, data, count);
}

} // namespace qv::settings
