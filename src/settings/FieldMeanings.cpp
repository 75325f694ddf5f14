// SPDX-License-Identifier: MIT
#include "settings/FieldMeanings.h"

#include "settings/AsciiCase.h"
#include "settings/NumberText.h"
#include "settings/SettingsKeys.h"
#include "settings/VideoTypes.h"

#include <array>
#include <cmath>
#include <cstring>

namespace qv::settings {

namespace {

// Turns record fields into readable text, and names back into codes. codedFields() joins each
// coded key to its table of names, and codeName() and codeOfName() both search that list, so a new
// coded field needs one entry there. fieldMeaning() ties the parts together: it tries the bit
// rates, the frame rate and the buffer units first, then a code's name, and last the key table's
// unit. The record is only read.
constexpr CodeName kProfiles[] = {
    {0, "Baseline"}, {1, "Main"}, {2, "Extended"}, {3, "High"}, {4, "High10"}, {5, "High422"}, {6, "High444"},
};

constexpr CodeName kLevels[] = {
    {10, "1.0"}, {11, "1.1"}, {12, "1.2"}, {13, "1.3"}, {16, "1.6"}, {20, "2.0"}, {21, "2.1"}, {22, "2.2"},
    {30, "3.0"}, {31, "3.1"}, {32, "3.2"}, {40, "4.0"}, {41, "4.1"}, {42, "4.2"}, {50, "5.0"}, {51, "5.1"},
};

constexpr CodeName kBufferUnits[] = {
    {0, "buffer in bytes, levels in percent"},
    {1, "buffer and levels in bits"},
    {2, "buffer in bits, levels in 90 kHz ticks"},
};

// CodedField holds a span of CodeName, so the ids and names are copied from kVideoTypes at compile
// time into an array with static lifetime.
constexpr auto kVideoTypeNames = [] {
    std::array<CodeName, kVideoTypes.size()> names{};
    for (size_t i = 0; i < kVideoTypes.size(); ++i)
        names[i] = {kVideoTypes[i].id, kVideoTypes[i].name};
    return names;
}();

constexpr std::string_view kBitRateKeys[] = {"bit_rate", "max_bit_rate"};

// The units of the buffer size and of the two buffer levels, by vbv_buffer_units.
struct BufferUnits {
    const char* size;
    const char* level;
};
// Indexed directly by vbv_buffer_units, so the entries must stay in the order of codes 0, 1 and 2
// in kBufferUnits.
constexpr BufferUnits kBufferUnitTexts[] = {{"bytes", "%"}, {"bits", "bits"}, {"bits", "90 kHz ticks"}};

} // namespace

std::string shortDecimal(double value, int decimals) {
    std::string result;
    appendFixed(result, value, decimals);
    // The test for a point protects whole numbers: without it "30000", written with no decimals,
    // would shrink to "3". With a point, "25.000" loses its zeros and then the point.
    if (result.find('.') != std::string::npos) {
        while (result.back() == '0')
            result.pop_back();
        if (result.back() == '.')
            result.pop_back();
    }
    return result;
}

std::span<const CodedField> codedFields() {
    // In key table order; the pages' lists name their codes in code order.
    static const CodedField fields[] = {
        {"profile_id", kProfiles},
        {"level_id", kLevels},
        {"interlace_mode", pictureStructureItems().byCode},
        {"bit_rate_mode", bitrateModeItems().byCode},
        {"inter_search_shape", macroblockSearchItems().byCode},
        {"me_subpel_mode", subpixelSearchItems().byCode},
        {"entropy_coding_mode", entropyCodingItems().byCode},
        {"vbv_buffer_units", kBufferUnits},
        {"video_type", kVideoTypeNames},
        {"video_pulldown_flag", pulldownItems().byCode},
        {"chroma_format", chromaFormatItems().byCode},
        {"field_order", fieldOrderItems().byCode},
    };
    return fields;
}

std::span<const CodeName> profileNames() {
    return kProfiles;
}

std::span<const CodeName> levelNames() {
    return kLevels;
}

std::optional<std::string_view> codeName(std::string_view key, int code) {
    for (const auto& field : codedFields()) {
        if (field.key != key)
            continue;
        for (const auto& name : field.names)
            if (name.code == code)
                return name.name;
    }
    return std::nullopt;
}

std::optional<int> codeOfName(std::string_view key, std::string_view name) {
    for (const auto& field : codedFields()) {
        if (field.key != key)
            continue;
        for (const auto& code : field.names)
            if (equalIgnoringCase(code.name, name))
                return code.code;
    }
    return std::nullopt;
}

bool isBitRateKey(std::string_view key) {
    for (const auto& rateKey : kBitRateKeys)
        if (rateKey == key)
            return true;
    return false;
}

std::string bitRateText(long long bitsPerSecond) {
    // The magnitude picks the unit, so negative rates scale too: -2000000 gives "-2 Mbit/s".
    // Converting before fabs avoids negating the lowest long long, which would overflow.
    const double magnitude = std::fabs(double(bitsPerSecond));
    if (magnitude >= 1e6)
        return shortDecimal(double(bitsPerSecond) / 1e6, 3) + " Mbit/s";
    if (magnitude >= 1e3)
        return shortDecimal(double(bitsPerSecond) / 1e3, 3) + " kbit/s";
    return std::to_string(bitsPerSecond) + " bit/s";
}

std::string frameRateText(double rate) {
    // A rate of n/1001 becomes n thousandths here. 30000.0/1001 gives 30000 and prints as
    // "30000/1001"; 29.97 gives 29999.97, misses by 0.03 and prints as "29.97 fps".
    const double thousandths = rate * 1001.0;
    const double nearest = std::round(thousandths / 1000.0) * 1000.0;
    // The fmod test keeps whole rates out: 1000 * 1001 is also a multiple of 1000, yet it must
    // print as "1000 fps".
    if (rate > 0 && std::fabs(thousandths - nearest) < 0.01 && std::fmod(rate, 1.0) != 0.0)
        return shortDecimal(nearest, 0) + "/1001";
    return shortDecimal(rate, 6) + " fps";
}

std::optional<std::string> fieldMeaning(const AVCEncoderSettings& settings, std::string_view key) {
    // The second branch stands for max_bit_rate, which holds while kBitRateKeys lists just these
    // two keys.
    if (isBitRateKey(key))
        return bitRateText(key == "bit_rate" ? settings.bit_rate : settings.max_bit_rate);
    if (key == "frame_rate")
        return frameRateText(settings.frame_rate);
    const int units = settings.vbv_buffer_units;
    // A units code outside the table skips this block, and the buffer keys fall through to the key
    // table's unit.
    if (units >= 0 && units < int(std::size(kBufferUnitTexts))) {
        if (key == "bit_rate_buffer_size")
            return std::string(kBufferUnitTexts[units].size);
        if (key == "vbv_buffer_fullness" || key == "vbv_buffer_fullness_trg")
            return std::string(kBufferUnitTexts[units].level);
    }
    for (const auto& row : settingsKeys()) {
        if (row.key != key)
            continue;
        if (row.type == "int" && row.count == 1) {
            int32_t code = 0;
            // The row's offset counts bytes from the start of the record. A code without a name
            // falls through to the row's unit.
            std::memcpy(&code, reinterpret_cast<const unsigned char*>(&settings) + row.offset, sizeof code);
            if (const auto name = codeName(key, code))
                return std::string(*name);
        }
        if (!row.unit.empty())
            return std::string(row.unit);
    }
    return std::nullopt;
}

} // namespace qv::settings
