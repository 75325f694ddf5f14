// SPDX-License-Identifier: MIT
#include "ModuleEntry.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace qv::bench {

namespace {

// Opens the qv_config_avc.so library and asks its one looked-up function for the load and save
// entry points. The handle is never closed, so the function pointers stay valid for the rest of
// the process.
ModuleEntry openModule() {
    const std::string path = std::string(QV_BIN_DIR) + "/qv_config_avc.so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(dlerror());
    const auto getApi = reinterpret_cast<AVCConfigGetAPIExtFn>(dlsym(handle, "AVCConfigGetAPIExt"));
    if (!getApi)
        throw std::runtime_error(path + " exports no AVCConfigGetAPIExt");
    ModuleEntry entry{reinterpret_cast<AVCConfigLoadFileFn>(getApi(QV_AVC_FN_LOAD_FILE)),
                      reinterpret_cast<AVCConfigSaveFileFn>(getApi(QV_AVC_FN_SAVE_FILE))};
    if (!entry.load || !entry.save)
        throw std::runtime_error(path + " hands out no load or save entry point");
    return entry;
}

} // namespace

const ModuleEntry& moduleEntry() {
    // A throw from openModule leaves the static unset, so the next call tries again.
    static const ModuleEntry entry = openModule();
    return entry;
}

} // namespace qv::bench
