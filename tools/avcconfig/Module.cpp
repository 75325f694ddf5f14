#include "Module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace avcconfig {

std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "./";
    std::string folder(path, static_cast<size_t>(length));
    return folder.substr(0, folder.rfind('/') + 1);
}

Module::~Module() {
    if (handle_)
        dlclose(handle_);
}

bool Module::load() {
    const std::string path = programFolder() + "qv_config_avc.so";
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = dlerror();
        return false;
    }
    getApi_ = reinterpret_cast<AVCConfigGetAPIExtFn>(dlsym(handle_, "AVCConfigGetAPIExt"));
    if (!getApi_) {
        error_ = path + " does not export AVCConfigGetAPIExt";
        return false;
    }
    return true;
}

void* Module::entry(uint32_t id) const {
    return getApi_ ? getApi_(id) : nullptr;
}

AVCConfigModuleInfoFn Module::moduleInfo() const {
    return reinterpret_cast<AVCConfigModuleInfoFn>(entry(QV_AVC_FN_MODULE_INFO));
}
AVCConfigLoadFileFn Module::loadFile() const {
    return reinterpret_cast<AVCConfigLoadFileFn>(entry(QV_AVC_FN_LOAD_FILE));
}
AVCConfigSaveFileFn Module::saveFile() const {
    return reinterpret_cast<AVCConfigSaveFileFn>(entry(QV_AVC_FN_SAVE_FILE));
}
AVCConfigShowDialogFn Module::showDialog() const {
    return reinterpret_cast<AVCConfigShowDialogFn>(entry(QV_AVC_FN_SHOW_DIALOG));
}

} // namespace avcconfig
