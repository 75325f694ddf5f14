#include "Module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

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
        std::fprintf(stderr, "avcconfig: cannot load the configuration module: %s\n", dlerror());
        return false;
    }
    getApi_ = reinterpret_cast<AVCConfigGetAPIExtFn>(dlsym(handle_, "AVCConfigGetAPIExt"));
    if (!getApi_) {
        std::fprintf(stderr, "avcconfig: %s does not export AVCConfigGetAPIExt\n", path.c_str());
        return false;
    }
    return true;
}

bool Module::loadSettings(const std::string& path, AVCEncoderSettings& settings) const {
    if (loadFile()(&settings, path.c_str()) == QV_AVC_OK)
        return true;
    std::fprintf(stderr, "avcconfig: %s: not a config file (the name must end in .cfg or .ini)\n",
                 path.c_str());
    return false;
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
