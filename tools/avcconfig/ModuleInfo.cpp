// SPDX-License-Identifier: MIT
#include "ModuleInfo.h"

#include <cstdio>
#include <cstring>

namespace avcconfig {

namespace {

// Items 2 and 3 are fixed numbers that no documentation of the module explains.
constexpr InfoItem kInfoItems[] = {
    {QV_AVC_INFO_NAME, "name", true},
    {QV_AVC_INFO_VALUE_2, "undocumented", false},
    {QV_AVC_INFO_VALUE_3, "undocumented", false},
    {QV_AVC_INFO_VERSION, "version", true},
    {QV_AVC_INFO_PLATFORM, "platform", true},
};

} // namespace

std::span<const InfoItem> infoItems() {
    return kInfoItems;
}

std::optional<InfoValue> readInfoItem(const Module& module, const InfoItem& info) {
    char buffer[256] = {}; // the module writes texts without a terminating zero
    if (module.moduleInfo()(info.item, buffer) != QV_AVC_OK) {
        std::fprintf(stderr, "avcconfig: the module gives no information item %u\n", info.item);
        return std::nullopt;
    }
    if (info.isText)
        return InfoValue{buffer};
    uint32_t number = 0;
    std::memcpy(&number, buffer, sizeof number);
    return InfoValue{std::to_string(number), number};
}

std::optional<std::string> moduleVersion(const Module& module) {
    for (const auto& info : kInfoItems)
        if (info.item == QV_AVC_INFO_VERSION)
            if (auto value = readInfoItem(module, info))
                return value->text;
    return std::nullopt;
}

} // namespace avcconfig
