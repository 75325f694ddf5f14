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

std::optional<std::string> readInfoItem(const Module& module, const InfoItem& info) {
    char buffer[256] = {}; // the module writes texts without a terminating zero
    if (module.moduleInfo()(info.item, buffer) != QV_AVC_OK) {
        std::fprintf(stderr, "avcconfig: the module gives no information item %u\n", info.item);
        return std::nullopt;
    }
    if (info.isText)
        return std::string(buffer);
    uint32_t value = 0;
    std::memcpy(&value, buffer, sizeof value);
    return std::to_string(value);
}

std::optional<std::string> moduleVersion(const Module& module) {
    for (const auto& info : kInfoItems)
        if (info.item == QV_AVC_INFO_VERSION)
            return readInfoItem(module, info);
    return std::nullopt;
}

} // namespace avcconfig
