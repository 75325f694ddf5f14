// SPDX-License-Identifier: MIT
#include "api/ModuleInfo.h"

#include <cstring>
#include <string_view>

namespace qv::api {

namespace {

constexpr std::string_view kModuleName = "Quorvane AVC/H.264 Encoder Configuration Module";
constexpr std::string_view kVersion = QV_CONFIG_AVC_VERSION;
constexpr std::string_view kPlatform = "QVPLATFORM_X64";

// Texts go into the buffer without a terminating zero: the caller clears the buffer if it wants one.
int32_t writeText(void* buffer, std::string_view text) {
    std::memcpy(buffer, text.data(), text.size());
    return QV_AVC_OK;
}

int32_t writeValue(void* buffer, uint32_t value) {
    // Copied bytewise because the untyped buffer may not be aligned for a 32-bit number.
    std::memcpy(buffer, &value, sizeof value);
    return QV_AVC_OK;
}

} // namespace

int32_t moduleInfo(uint32_t item, void* buffer) {
    if (buffer == nullptr)
        return QV_AVC_FAILED;
    switch (item) {
    case QV_AVC_INFO_NAME:
        return writeText(buffer, kModuleName);
    case QV_AVC_INFO_VALUE_2:
        return writeValue(buffer, 0);
    case QV_AVC_INFO_VALUE_3:
        return writeValue(buffer, 1);
    case QV_AVC_INFO_VERSION:
        return writeText(buffer, kVersion);
    case QV_AVC_INFO_PLATFORM:
        return writeText(buffer, kPlatform);
    default:
        return QV_AVC_FAILED;
    }
}

} // namespace qv::api
