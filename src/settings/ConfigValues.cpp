#include "settings/ConfigValues.h"

#include "settings/NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace qv::settings {

namespace {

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

template <typename T>
void storeInteger(void* element, int64_t value) {
    storeElement(element, static_cast<T>(std::clamp(value, kIntegerMinimum, kIntegerMaximum<T>)));
}

template <typename T>
void readInteger(std::string_view text, void* element) {
    int64_t value = 0;
    if (!readPlainDecimal(text, value))
        value = parseIntegerText(text, kIntegerMinimum, kIntegerMaximum<T>);
    storeInteger<T>(element, value);
}

void readInt64(std::string_view text, void* element) {
    storeElement(element, parseInt64Text(text));
}

void writeDouble(std::string& out, const void* element) {
    appendFixed(out, loadElement<double>(element), kSavedDecimals);
}

void readDouble(std::string_view text, void* element) {
    storeElement(element, parseDoubleText(text));
}

void writeText(std::string& out, const void* element) {
    if (const char* text = loadElement<const char*>(element))
        out.append(text);
}

void readText(std::string_view text, void* element) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) {
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
    }
    storeElement(element, copy);
}

bool isListSeparator(char c) {
    return c == ' ' || c == ',';
}

// Reads the list element at the start of the text, up to the first separator, with Read; gives its
// length.
template <void (*Read)(std::string_view, void*)>
std::size_t readListElement(std::string_view text, void* element) {
    std::size_t length = 0;
    while (length < text.size() && !isListSeparator(text[length]))
        ++length;
    Read(text.substr(0, length), element);
    return length;
}

// The same for an integer: a plain decimal element, as a save writes them, is read as its digits are
// passed.
template <typename T>
std::size_t readIntegerListElement(std::string_view text, void* element) {
    const std::size_t most = std::min(text.size(), kPlainDecimalDigits);
    uint64_t magnitude = 0;
    std::size_t length = 0;
    for (unsigned digit = 0; length < most && (digit = unsigned(text[length]) - '0') <= 9; ++length)
        magnitude = magnitude * 10 + digit;
    if (length == 0 || (length < text.size() && !isListSeparator(text[length])))
        return readListElement<readInteger<T>>(text, element);
    storeInteger<T>(element, int64_t(magnitude));
    return length;
}

// Splits "{a, b,c}" at spaces and commas up to the first "}" and stores at most *count elements.
template <std::size_t (*ReadElement)(std::string_view, void*), std::size_t ElementSize>
void readList(std::string_view text, void* data, int* count) {
    const int capacity = *count;
    *count = 0;
    if (text.empty() || text.front() != '{')
        return;
    const std::size_t close = text.find('}');
    text = text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    auto* element = static_cast<unsigned char*>(data);
    int stored = 0;
    for (std::size_t i = 0; i < text.size() && stored < capacity;) {
        if (isListSeparator(text[i])) {
            ++i;
            continue;
        }
        i += ReadElement(std::string_view(text.data() + i, text.size() - i), element);
        element += ElementSize;
        ++stored;
    }
    *count = stored;
}

template <typename T, void (*Write)(std::string&, const void*), void (*Read)(std::string_view, void*)>
constexpr ConfigValueType valueType(std::string_view name) {
    return {name, sizeof(T), Write, Read, readList<readListElement<Read>, sizeof(T)>};
}

template <typename T>
constexpr ConfigValueType integerType(std::string_view name) {
    return {name, sizeof(T), writeInteger<T>, readInteger<T>, readList<readIntegerListElement<T>, sizeof(T)>};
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
    valueType<int64_t, writeInteger<int64_t>, readInt64>("int64"),
    valueType<double, writeDouble, readDouble>("dbl"),
    valueType<const char*, writeText, readText>("str"),
};

int32_t saveValue(ConfigStore& store, std::string_view section, std::string_view key,
                  const ConfigValueType* type, const void* data, const int* count) {
    std::string text;
    if (!count) {
        if (type && data)
            type->write(text, data);
        if (type == nullptr || data != nullptr)
            store.set(section, key, text);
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
    store.set(section, key, text);
    return 0;
}

int32_t loadValue(ConfigStore& store, std::string_view section, std::string_view key,
                  const ConfigValueType* type, void* data, int* count) {
    const std::optional<std::string_view> text = store.find(section, key);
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
    return 1;
}

int32_t exchangeConfigValue(ConfigStore& store, ConfigExchange mode, std::string_view section,
                            std::string_view key, const ConfigValueType* type, void* data, int* count) {
    return mode == ConfigExchange::Save ? saveValue(store, section, key, type, data, count)
                                        : loadValue(store, section, key, type, data, count);
}

} // namespace qv::settings
