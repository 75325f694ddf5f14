// SPDX-License-Identifier: MIT
#include "Module.h"

#include "FileChecks.h"

#include "platform/DynamicLibrary.h"

#include <cstdio>

namespace avcconfig {

Module::~Module() {
    qvConfigAvcClose(&module_);
}

bool Module::load() {
    // By name: the system finds it through this program's RUNPATH (beside it in the build, in the module's
    // folder once installed).
    if (qvConfigAvcOpen(&module_, QV_CONFIG_AVC_MODULE_FILE) != 0) {
        // The loader's own words say why (a missing file, a library it needs, a missing entry point).
        const std::string reason = qv::platform::lastLoaderError().text;
        std::fprintf(stderr, "avcconfig: cannot load the configuration module %s%s%s\n",
                     QV_CONFIG_AVC_MODULE_FILE, reason.empty() ? "" : ": ", reason.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> Module::problemLoading(const std::string& path,
                                                  AVCEncoderSettings& settings) const {
    if (module_.load(&settings, path.c_str()) == QV_AVC_OK)
        return std::nullopt;
    return "not a config file (the name must end in .cfg or .ini)";
}

bool Module::loadSettings(const std::string& path, AVCEncoderSettings& settings) const {
    return passes(path, problemLoading(path, settings));
}

} // namespace avcconfig
