// SPDX-License-Identifier: MIT
// Loaded by a test that has no toolkit of its own, after it has checked that none is mapped: closes the
// next modal dialog as soon as it shows, from inside the application object the GUI library creates.

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace {

int shownDialogs = 0;

class RejectOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
            ++shownDialogs;
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

// Runs in the application object's constructor.
void watchApplication() {
    QCoreApplication* const application = QCoreApplication::instance();
    application->installEventFilter(new RejectOnShow(application));
}

} // namespace

extern "C" __attribute__((visibility("default"))) void qv_test_close_dialogs_on_show() {
    qAddPreRoutine(&watchApplication);
}

extern "C" __attribute__((visibility("default"))) int qv_test_shown_dialogs() {
    return shownDialogs;
}
