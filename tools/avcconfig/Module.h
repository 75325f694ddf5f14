/* SPDX-License-Identifier: MIT */
#pragma once
// The configuration module as a host sees it: loaded through the typed loading helper, reached only
// through AVCConfigGetAPIExt.

#include "qv_config_avc/qv_config_avc_loader.h"

#include <optional>
#include <string>

namespace avcconfig {

class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    // Loads qv_config_avc.so through the system's search; a failure is reported on stderr.
    bool load();
    // Loads a config file into `settings` through the module; a refused name is reported on stderr.
    bool loadSettings(const std::string& path, AVCEncoderSettings& settings) const;
    // The same, giving why the module refused the file instead of printing it. Safe on several threads.
    std::optional<std::string> problemLoading(const std::string& path, AVCEncoderSettings& settings) const;

    AVCConfigModuleInfoFn moduleInfo() const { return module_.info; }
    AVCConfigLoadFileFn loadFile() const { return module_.load; }
    AVCConfigSaveFileFn saveFile() const { return module_.save; }
    AVCConfigShowDialogFn showDialog() const { return module_.dialog; }

private:
    QvConfigAvcModule module_{};
};

} // namespace avcconfig
