// SPDX-License-Identifier: MIT
#include "companions/ResourceCallback.h"

#include "companions/MessagePrinters.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace qv::companions {

namespace {

// Lends the encoder library a fixed set of this module's functions, looked up by name. Memory
// requests go to the C runtime, and a block obtained through the lent allocator must go back
// through the lent release function; the message printers add to the texts that MessagePrinters
// collects.
void* allocateBlock(std::size_t size) {
    return std::malloc(size);
}
void releaseBlock(void* block) {
    std::free(block);
}

struct Resource {
    std::string_view name;
    void* address;
};

// Each static_cast makes the compiler check the function against the type the library expects,
// before reinterpret_cast erases that type.
const std::array<Resource, 6>& resources() {
    static const std::array<Resource, 6> table{{
        {"malloc", reinterpret_cast<void*>(static_cast<QvMallocFn>(&allocateBlock))},
        {"free", reinterpret_cast<void*>(static_cast<QvFreeFn>(&releaseBlock))},
        {"err_printf", reinterpret_cast<void*>(static_cast<QvMessagePrinter>(&printError))},
        {"prg_printf", reinterpret_cast<void*>(static_cast<QvMessagePrinter>(&printProgress))},
        {"wrn_printf", reinterpret_cast<void*>(static_cast<QvMessagePrinter>(&printWarning))},
        {"inf_printf", reinterpret_cast<void*>(static_cast<QvMessagePrinter>(&printInformation))},
    }};
    return table;
}

} // namespace

void* resourceCallback(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    const std::string_view wanted(name);
    // Names must match in full and in case.
    for (const Resource& resource : resources()) {
        if (resource.name == wanted) {
            return resource.address;
        }
    }
    return nullptr;
}

} // namespace qv::companions
