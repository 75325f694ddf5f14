// SPDX-License-Identifier: MIT
#include "host/DialogRuns.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace qv::host {

int32_t runModally(QApplication& application, QDialog& dialog, bool makeActive) {
    // A window can only be activated once it is shown, which exec does.
    if (makeActive)
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.activateWindow(); });
    // By signature: quit() is static in Qt 6, and only a slot named so can be made a unique connection,
    // which keeps a host's application from gathering one per run.
    QObject::connect(&application, SIGNAL(lastWindowClosed()), &application, SLOT(quit()),
                     Qt::UniqueConnection);
    return dialog.exec() == QDialog::Accepted ? QV_AVC_DLG_ACCEPTED : QV_AVC_DLG_NOT_ACCEPTED;
}

} // namespace qv::host
