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
template <typename T>
void readInteger(std::string_view text, void* element) {
    constexpr int64_t kMaximum = std::is_same_v<T, uint32_t> ? int64_t(std::numeric_limits<uint32_t>::max())
                                                             : int64_t(std::numeric_limits<int32_t>::max());
    const int64_t value = parseIntegerText(text, std::numeric_limits<int32_t>::min(), kMaximum);
    storeElement(element, static_cast<T>(value));
}

void readInt64(std::string_view text, void* element) {
    storeElement(element, parseInt64Text(text));
}

void writeDouble(std::string& out, const void* element) {
    appendFixed10(out, loadElement<double>(element));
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

constexpr ConfigValueType kValueTypes[] = {
    {"byte", 1, writeInteger<uint8_t>, readInteger<uint8_t>},
    {"uint8", 1, writeInteger<uint8_t>, readInteger<uint8_t>},
    {"int8", 1, writeInteger<int8_t>, readInteger<int8_t>},
    {"short", 2, writeInteger<int16_t>, readInteger<int16_t>},
    {"uint16", 2, writeInteger<uint16_t>, readInteger<uint16_t>},
    {"int16", 2, writeInteger<int16_t>, readInteger<int16_t>},
    {"uint32", 4, writeInteger<uint32_t>, readInteger<uint32_t>},
    {"int32", 4, writeInteger<int32_t>, readInteger<int32_t>},
    {"int", 4, writeInteger<int32_t>, readInteger<int32_t>},
    {"int64", 8, writeInteger<int64_t>, readInt64},
    {"dbl", 8, writeDouble, readDouble},
    {"str", sizeof(const char*), writeText, readText},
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

// Splits "{a, b,c}" at spaces and commas up to the first "}" and stores at most *count elements.
void loadArray(std::string_view text, const ConfigValueType& type, void* data, int* count) {
    const int capacity = *count;
    *count = 0;
    if (text.empty() || text.front() != '{')
        return;
    const std::size_t close = text.find('}');
    text = text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    const auto isSeparator = [](char c) { return c == ' ' || c == ','; };
    auto* element = static_cast<unsigned char*>(data);
    for (std::size_t i = 0; i < text.size() && *count < capacity;) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        type.read(text.substr(begin, i - begin), element);
        element += type.elementSize;
        ++*count;
    }
}

int32_t loadValue(ConfigStore& store, std::string_view section, std::string_view key,
                  const ConfigValueType* type, void* data, int* count) {
    const std::optional<std::string_view> text = store.find(section, key);
    if (!text)
        return 1;
    if (!type || !data)
        return 0;
    if (count)
        loadArray(*text, *type, data, count);
    else
        type->read(*text, data);
    return 0;
}

} // namespace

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
