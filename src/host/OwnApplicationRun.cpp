// SPDX-License-Identifier: MIT
#include "host/DialogRuns.h"
#include "host/HostWindow.h"
#include "host/Localization.h"
#include "host/PlatformProbe.h"

#include "dialog/AVCVideoEncoderDlg.h"

#include <QApplication>
#include <QWindow>

#include <memory>

namespace qv::host {

namespace {

int32_t runOverHostWindow(QApplication& application, AVCEncoderSettings& settings, uint32_t flags,
                          void* host) {
    setupLocalization(application);
    // Declared before the dialog, so the dialog goes first and never outlives its transient parent.
    const std::unique_ptr<QWindow> hostWindow = foreignHostWindow(reinterpret_cast<WId>(host));
    const auto dialog = std::make_unique<AVCVideoEncoderDlg>(&settings, flags, nullptr);
    if (hostWindow)
        placeOver(*dialog, *hostWindow);
    return runModally(application, *dialog, true);
}

} // namespace

int32_t runInOwnApplication(AVCEncoderSettings& settings, uint32_t flags, void* host) {
    // A second application object in one process is fatal, so a Qt host that forgot the host flag gets
    // its own application used, and a non-widget one a refusal.
    if (QCoreApplication::instance() != nullptr) {
        auto* const existing = qobject_cast<QApplication*>(QCoreApplication::instance());
        return existing ? runOverHostWindow(*existing, settings, flags, host) : QV_AVC_DLG_NOT_STARTED;
    }
    // Where no platform can come up the toolkit would end the host's process. The probe's display
    // connection stays open until the run ends, past the application's own connecting.
    ProbedPlatform probed = probePlatform();
    PlatformChoice& platform = probed.choice;
    if (!platform.startable)
        return QV_AVC_DLG_NOT_STARTED;
    // The toolkit keeps referring to the argument count and vector, so they live as long as the application.
    // The platform goes in as an argument: the host's environment is not the module's to change.
    char programName[] = "qv_config_avc";
    char platformOption[] = "-platform";
    char* arguments[] = {programName, platformOption, platform.override.data(), nullptr};
    int argumentCount = platform.override.empty() ? 1 : 3;
    QApplication application(argumentCount, arguments);
    return runOverHostWindow(application, settings, flags, host);
}

} // namespace qv::host
