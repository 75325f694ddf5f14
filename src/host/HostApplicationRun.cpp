// SPDX-License-Identifier: MIT
#include "host/DialogRuns.h"
#include "host/Localization.h"

#include "dialog/AVCVideoEncoderDlg.h"

#include <QApplication>
#include <QPointer>

namespace qv::host {

namespace {

// The host's window is the dialog's parent and deletes it with itself, which a host may do while the
// dialog runs; the guard then turns null, so the dialog is deleted exactly once, by whoever goes first.
class DialogOwnership {
public:
    explicit DialogOwnership(AVCVideoEncoderDlg* dialog) : dialog_(dialog) {}
    ~DialogOwnership() { delete dialog_.data(); }
    DialogOwnership(const DialogOwnership&) = delete;
    DialogOwnership& operator=(const DialogOwnership&) = delete;

    AVCVideoEncoderDlg& dialog() const { return *dialog_; }

private:
    QPointer<AVCVideoEncoderDlg> dialog_;
};

} // namespace

int32_t runInHostApplication(AVCEncoderSettings& settings, uint32_t flags, void* host) {
    auto* const application = static_cast<QApplication*>(host);
    if (application == nullptr)
        return QV_AVC_DLG_NOT_STARTED;
    setupLocalization(*application);
    QWidget* const activeWindow = QApplication::activeWindow();
    const DialogOwnership owned(new AVCVideoEncoderDlg(&settings, flags, activeWindow));
    // A dialog deleted during its run ends it unaccepted, the host's record untouched.
    return runModally(*application, owned.dialog(), activeWindow == nullptr);
}

} // namespace qv::host
