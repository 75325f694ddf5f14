#include "host/DialogRuns.h"
#include "host/Localization.h"

#include "dialog/AVCVideoEncoderDlg.h"

#include <QApplication>

#include <memory>

namespace qv::host {

int32_t runInHostApplication(AVCEncoderSettings& settings, uint32_t flags, void* host) {
    auto* const application = static_cast<QApplication*>(host);
    if (application == nullptr)
        return QV_AVC_DLG_NOT_STARTED;
    setupLocalization(*application);
    QWidget* const activeWindow = QApplication::activeWindow();
    const auto dialog = std::make_unique<AVCVideoEncoderDlg>(&settings, flags, activeWindow);
    return runModally(*application, *dialog, activeWindow == nullptr);
}

} // namespace qv::host
