// SPDX-License-Identifier: MIT
// Random records through the settings check: a preset's defaults (of a video type and variant the bytes
// choose), then every field of the key table either kept, set at one of its type's extremes, or set to
// bytes of the input. The check must come back with a verdict and print only through its printers, with
// no sanitizer report on the way.

#include "CheckRules.h"
#include "Presets.h"
#include "settings/SettingsKeys.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>

namespace {

constexpr int32_t kIntExtremes[] = {std::numeric_limits<int32_t>::min(), -1, 0,
                                    std::numeric_limits<int32_t>::max()};
constexpr double kDoubleExtremes[] = {1e308,
                                      -1e308,
                                      1e-300,
                                      -1e-300,
                                      std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity()};

// Formats every message as a printer of a host would, so that a format and its arguments must agree.
void formattingPrinter(const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
}

class Bytes {
public:
    explicit Bytes(std::span<const uint8_t> data) : data_(data) {}
    uint8_t next() { return position_ < data_.size() ? data_[position_++] : 0; }
    template <typename T>
    T value() {
        unsigned char raw[sizeof(T)] = {};
        for (auto& byte : raw)
            byte = next();
        T result;
        std::memcpy(&result, raw, sizeof result);
        return result;
    }

private:
    std::span<const uint8_t> data_;
    std::size_t position_ = 0;
};

template <typename T, std::size_t N>
T pickValue(Bytes& bytes, const T (&extremes)[N], T kept) {
    const uint8_t choice = bytes.next();
    if (choice < 128)
        return kept;
    if (choice < 128 + N)
        return extremes[choice - 128];
    return bytes.value<T>();
}

void setField(AVCEncoderSettings& record, const qv::settings::SettingsKey& key, Bytes& bytes) {
    auto* base = reinterpret_cast<unsigned char*>(&record) + key.offset;
    for (int i = 0; i < key.count; ++i) {
        if (key.type == "dbl") {
            double value;
            std::memcpy(&value, base + i * sizeof value, sizeof value);
            value = pickValue(bytes, kDoubleExtremes, value);
            std::memcpy(base + i * sizeof value, &value, sizeof value);
        } else if (key.type == "int") {
            int32_t value;
            std::memcpy(&value, base + i * sizeof value, sizeof value);
            value = pickValue(bytes, kIntExtremes, value);
            std::memcpy(base + i * sizeof value, &value, sizeof value);
        } else if (bytes.next() >= 128) {
            base[i] = bytes.next();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Bytes bytes({data, size});
    AVCEncoderSettings record;
    const int videoType = bytes.next() % 70; // every preset id and some without a preset
    qv::encoder::fillDefaults(record, videoType, bytes.next() % 2 == 0);
    for (const auto& key : qv::settings::settingsKeys())
        setField(record, key, bytes);
    const qv::encoder::Printers printers{formattingPrinter, formattingPrinter, formattingPrinter};
    qv::encoder::checkSettings(&record, printers);
    return 0;
}
