// SPDX-License-Identifier: MIT
#include "dialog/SettingsCheck.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"

#include <QtCore/QCoreApplication>

namespace qv::dialog {
namespace {

// The options the dialog's check always runs with.
constexpr int32_t kCheckOptions = 3;

} // namespace

bool checkWithEncoderLibrary(AVCEncoderSettings& record, const QStringList& fileWarnings) {
    // The message texts outlive the call, so they are emptied first; otherwise an earlier run's
    // messages would show again.
    qv::companions::clearMessageTexts();
    // Passed as an argument to "%s", a warning containing a percent sign such as "50%" prints as
    // written.
    for (const QString& warning : fileWarnings)
        qv::companions::printWarning("%s", warning.toUtf8().constData());
    const H264OutVideoChkSettingsFn check = qv::companions::encoderCheckFunction();
    // Tested only after the file warnings are printed, so they are reported beside this error.
    if (check == nullptr) {
        qv::companions::printError(
            "%s", QCoreApplication::translate("AVCVideoEncoderDlg", "The encoder library is not loaded.")
                      .toUtf8()
                      .constData());
        return false;
    }
    // Zero from the library means accepted.
    return check(qv::companions::resourceCallback, &record, kCheckOptions, 0) == 0;
}

} // namespace qv::dialog
