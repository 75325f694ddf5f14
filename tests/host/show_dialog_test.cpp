// SPDX-License-Identifier: MIT
// The dialog entry point as a Qt host calls it: host application mode, the dialog closed from a timer.
#include "qv_config_avc/qv_config_avc.h"

#include "host/ShowDialog.h"
#include "support/SameRecord.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <cstring>
#include <functional>

namespace {

// Drives the modal dialog through qv::host::showDialog and checks its return code and the record
// it was given. showDialog blocks in an event loop until the dialog ends, so a test queues its
// actions with whenDialogShows first, and a polling timer plays them on the dialog from inside
// that loop. init plants a new copy of the encoder library and clears the verdict variable before
// each test, so a test that wants a rejection sets it afterwards. cleanup then requires that the
// run left neither the library loaded nor a top-level widget behind.
constexpr uint32_t kHostFlag = QV_AVC_DLG_HOST_APPLICATION;
constexpr uint32_t kBothTabsWithButtons =
    QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE;
const QString kPlantedEncoder = QStringLiteral(QV_ENCODER_FOLDER "/qv_enc_avc.so");

using DialogAction = std::function<void(QDialog&)>;

// Runs `actions` one after another on the modal dialog once it shows, each a turn of the event loop
// after the last, so a dialog that stays open can be acted on again.
void whenDialogShows(QList<DialogAction> actions) {
    // The timer has no parent and outlives this function. It ends itself with deleteLater after
    // the last action, because a plain delete would destroy the lambda that is still running.
    auto* const poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, actions]() mutable {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Until the modal dialog is up and visible, a tick returns here and uses up no action.
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // The action leaves the list before it runs. With two actions queued, the first tick that
        // finds the dialog runs one and leaves one; a later tick runs the other, finds the list
        // empty and retires the timer. The list must hold at least one action when the timer
        // starts.
        actions.takeFirst()(*dialog);
        if (actions.isEmpty())
            poll->deleteLater();
    });
    poll->start();
}

// QVERIFY2 returns from the function it stands in, so a button that is not found ends this helper
// with a recorded failure, while the calling action carries on. That return is also why the helper
// has to be void.
void click(QDialog& dialog, const char* buttonName) {
    auto* const button = dialog.findChild<QPushButton*>(buttonName);
    QVERIFY2(button != nullptr, buttonName);
    button->click();
}

void setTargetRate(QDialog& dialog, int value) {
    auto* const spin = dialog.findChild<QSpinBox*>("targetRateSpin");
    QVERIFY(spin != nullptr);
    // QSpinBox clamps the value to its range, so a test's number must lie within that range to
    // reach the record unchanged.
    spin->setValue(value);
}

bool encoderLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process and does not load
    // it. A handle got this way still adds a reference, which has to be given back or the question
    // itself would keep the library loaded.
    void* const handle = dlopen("qv_enc_avc.so", RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

AVCEncoderSettings sampleRecord() {
    AVCEncoderSettings settings{};
    settings.profile_id = 3;
    settings.level_id = 40;
    settings.def_horizontal_size = 1920;
    settings.def_vertical_size = 1080;
    settings.frame_rate = 25.0;
    settings.bit_rate = 6000;
    settings.max_bit_rate = 9000;
    settings.idr_interval = 25;
    // A pattern that is not zero in the reserved bytes makes a change there show when whole
    // records are compared.
    std::memset(settings.reserved_272, 0x5A, sizeof settings.reserved_272);
    return settings;
}

using qv::testing::sameBytes;

} // namespace

// QTest runs each private slot as a test, apart from init, cleanup and the slots ending in _data.
// Those supply the rows for the slot of the same name, and init and cleanup run around every row.
class ShowDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // QFile::copy refuses to overwrite, so a library left by an earlier run has to go first.
        QFile::remove(kPlantedEncoder);
        QVERIFY(QFile::copy(QStringLiteral(QV_VERDICT_ENCODER), kPlantedEncoder));
        // The variable belongs to the whole process, so a "reject" set by one test would otherwise
        // decide the next one too.
        qunsetenv("QV_TEST_ENCODER_VERDICT");
    }
    void cleanup() {
        // A failed check returns from cleanup before the file is removed; the removal in init
        // covers that case.
        QVERIFY(!encoderLoaded());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QFile::remove(kPlantedEncoder);
    }

    void withoutFlagsOkAfterPassingCheckAccepts() {
        AVCEncoderSettings settings = sampleRecord();
        whenDialogShows({[](QDialog& dialog) { click(dialog, "buttonOk"); }});
        // The host flag goes in alone, without any tab or load and save flag. The verdict variable
        // is unset, so the check passes and OK ends the run.
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag, qApp), int32_t(QV_AVC_DLG_ACCEPTED));
    }

    void closingWithoutAcceptLeavesRecord_data() {
        QTest::addColumn<DialogAction>("close");
        QTest::newRow("cancel button")
            << DialogAction([](QDialog& dialog) { click(dialog, "buttonCancel"); });
        QTest::newRow("escape key") << DialogAction(
            [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QTest::newRow("window closed") << DialogAction([](QDialog& dialog) { dialog.close(); });
    }
    void closingWithoutAcceptLeavesRecord() {
        QFETCH(DialogAction, close);
        const AVCEncoderSettings original = sampleRecord();
        AVCEncoderSettings settings = original;
        // The edit comes first so that the dialog holds a value the record does not. An unchanged
        // record then shows that the edit was dropped, not that there was nothing to write.
        whenDialogShows({[](QDialog& dialog) { setTargetRate(dialog, 7770000); }, close});
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp),
                 int32_t(QV_AVC_DLG_NOT_ACCEPTED));
        QVERIFY(sameBytes(settings, original));
    }

    void okAfterEditAcceptsAndWritesRecord() {
        const AVCEncoderSettings original = sampleRecord();
        AVCEncoderSettings settings = original;
        whenDialogShows({[](QDialog& dialog) { setTargetRate(dialog, 7770000); },
                         [](QDialog& dialog) { click(dialog, "buttonOk"); }});
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp),
                 int32_t(QV_AVC_DLG_ACCEPTED));
        // The sample's rate is 6000, so this number can only have come from the edit.
        QCOMPARE(settings.bit_rate, 7770000);
        QVERIFY(!sameBytes(settings, original));
    }

    void okOnRejectedRecordKeepsDialogOpen() {
        qputenv("QV_TEST_ENCODER_VERDICT", "reject");
        const AVCEncoderSettings original = sampleRecord();
        AVCEncoderSettings settings = original;
        bool stayedOpen = false;
        // The third action needs a visible modal dialog to run at all, so stayedOpen turns true
        // only if the click on OK left the dialog open. Cancel then ends the run, which is why the
        // result is "not accepted".
        whenDialogShows({[](QDialog& dialog) { setTargetRate(dialog, 7770000); },
                         [](QDialog& dialog) { click(dialog, "buttonOk"); },
                         [&stayedOpen](QDialog& dialog) {
                             stayedOpen = true;
                             click(dialog, "buttonCancel");
                         }});
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp),
                 int32_t(QV_AVC_DLG_NOT_ACCEPTED));
        QVERIFY(stayedOpen);
        QVERIFY(sameBytes(settings, original));
    }

    // Each row takes away one thing the dialog needs and leaves the other two in place, so the
    // refusal can be put down to that one.
    void notStarted_data() {
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<bool>("withEncoder");
        QTest::addColumn<bool>("withHost");
        QTest::newRow("null record") << false << true << true;
        QTest::newRow("missing encoder library") << true << false << true;
        QTest::newRow("null host with the host flag") << true << true << false;
    }
    void notStarted() {
        QFETCH(bool, withRecord);
        QFETCH(bool, withEncoder);
        QFETCH(bool, withHost);
        if (!withEncoder)
            QFile::remove(kPlantedEncoder);
        const AVCEncoderSettings original = sampleRecord();
        AVCEncoderSettings settings = original;
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch,
                         [&shown] { shown = shown || QApplication::activeModalWidget() != nullptr; });
        // An interval of 0 fires on every turn of the event loop, so a modal dialog that ran its
        // own loop would be noticed.
        watch.start(0);
        QCOMPARE(qv::host::showDialog(withRecord ? &settings : nullptr, kHostFlag | kBothTabsWithButtons,
                                      withHost ? qApp : nullptr),
                 int32_t(QV_AVC_DLG_NOT_STARTED));
        // A refused call need not have run any event loop, so this gives the watching timer a turn
        // before its finding is read.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QVERIFY(sameBytes(settings, original));
    }

    void twoRunsInARowEachLoadAfresh() {
        for (int run = 0; run < 2; ++run) {
            AVCEncoderSettings settings = sampleRecord();
            whenDialogShows({[](QDialog& dialog) {
                // The library has to be loaded while the dialog runs and gone once showDialog
                // returns. Checked in both rounds, this means the second run cannot live on the
                // first one's library.
                QVERIFY(encoderLoaded());
                click(dialog, "buttonOk");
            }});
            QCOMPARE(qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp),
                     int32_t(QV_AVC_DLG_ACCEPTED));
            QVERIFY(!encoderLoaded());
        }
    }

    // A host that calls again from inside the running dialog's event loop gets a refusal, and the running
    // dialog keeps its encoder library and its check.
    void aCallWhileOneRunsIsNotStarted() {
        qputenv("QV_TEST_ENCODER_VERDICT", "reject");
        AVCEncoderSettings settings = sampleRecord();
        AVCEncoderSettings nestedSettings = sampleRecord();
        int32_t nested = 0;
        bool stayedOpen = false;
        whenDialogShows({[&](QDialog& dialog) {
                             // Should a second dialog open after all, it is closed again.
                             QTimer closeSecond;
                             QObject::connect(&closeSecond, &QTimer::timeout, &closeSecond, [&dialog] {
                                 QWidget* const modal = QApplication::activeModalWidget();
                                 if (modal != nullptr && modal != &dialog)
                                     modal->close();
                             });
                             // A second dialog would block the nested call in a loop of its own.
                             // This timer fires in that loop too and closes it, so the test fails
                             // on its checks instead of hanging.
                             closeSecond.start(5);
                             // Record, encoder library and host are all in order here, which
                             // leaves the running dialog as the reason for the refusal.
                             nested = qv::host::showDialog(&nestedSettings, kHostFlag, qApp);
                             QVERIFY(encoderLoaded());
                             QCOMPARE(QApplication::activeModalWidget(), &dialog);
                             click(dialog, "buttonOk");
                         },
                         [&stayedOpen](QDialog& dialog) {
                             // The rejecting verdict still holds the dialog open: its check still runs.
                             stayedOpen = true;
                             click(dialog, "buttonCancel");
                         }});
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp),
                 int32_t(QV_AVC_DLG_NOT_ACCEPTED));
        QCOMPARE(nested, int32_t(QV_AVC_DLG_NOT_STARTED));
        QVERIFY(stayedOpen);
        QVERIFY(sameBytes(nestedSettings, sampleRecord()));
    }

    // The host's active window is the dialog's parent; without one the dialog makes itself active.
    void parentIsTheHostsActiveWindow_data() {
        QTest::addColumn<bool>("hostWindowActive");
        QTest::newRow("host window active") << true;
        QTest::newRow("no active window") << false;
    }
    void parentIsTheHostsActiveWindow() {
        QFETCH(bool, hostWindowActive);
        QWidget hostWindow;
        if (hostWindowActive) {
            hostWindow.show();
            QApplication::setActiveWindow(&hostWindow);
            // Activation arrives through the event loop, so the test waits for it; otherwise
            // showDialog could still find no active window.
            QVERIFY(QTest::qWaitForWindowActive(&hostWindow));
        }
        AVCEncoderSettings settings = sampleRecord();
        // Starts as the value the second row does not expect, so the null pointer there must come
        // from the action. In the first row it is dialogActive, starting false, that shows the
        // action ran.
        QWidget* parent = &hostWindow;
        bool dialogActive = false;
        whenDialogShows({[](QDialog&) {}, // a turn for the activation
                         [&](QDialog& dialog) {
                             parent = dialog.parentWidget();
                             dialogActive = dialog.isActiveWindow();
                             dialog.reject();
                         }});
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag, qApp), int32_t(QV_AVC_DLG_NOT_ACCEPTED));
        QCOMPARE(parent, hostWindowActive ? &hostWindow : nullptr);
        QVERIFY(dialogActive);
        hostWindow.hide();
    }

    // The host window is the dialog's parent; a host that deletes it while the dialog runs (a timer of
    // its own, say) takes the dialog with it, and the run must neither delete it again nor write the record.
    void hostDeletingItsWindowDuringTheRunEndsItUnaccepted() {
        auto* const hostWindow = new QWidget;
        hostWindow->show();
        QApplication::setActiveWindow(hostWindow);
        QVERIFY(QTest::qWaitForWindowActive(hostWindow));
        const AVCEncoderSettings original = sampleRecord();
        AVCEncoderSettings settings = original;
        QPointer<QDialog> seen;
        whenDialogShows({[](QDialog& dialog) { setTargetRate(dialog, 7770000); },
                         [&seen, hostWindow](QDialog& dialog) {
                             seen = &dialog;
                             // The deletion waits for a later turn of the event loop, so the
                             // action has returned and no longer uses its reference when the
                             // dialog is destroyed along with its parent.
                             QTimer::singleShot(0, hostWindow, [hostWindow] { delete hostWindow; });
                         }});
        QCOMPARE(qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp),
                 int32_t(QV_AVC_DLG_NOT_ACCEPTED));
        // QPointer turns null when its object is destroyed, so this confirms that the dialog went
        // with the host window.
        QVERIFY(seen.isNull());
        QVERIFY(sameBytes(settings, original));
    }

    void maximumHeightIsShareOfAvailableScreen() {
        AVCEncoderSettings settings = sampleRecord();
        int maximumHeight = 0;
        whenDialogShows({[&maximumHeight](QDialog& dialog) {
            maximumHeight = dialog.maximumHeight();
            dialog.reject();
        }});
        qv::host::showDialog(&settings, kHostFlag | kBothTabsWithButtons, qApp);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect's bottom is top + height - 1, hence the + 1. With top 30 and bottom 1079 the
        // height is 1050, and 0.95 of it, 997.5, is cut to 997.
        QCOMPARE(maximumHeight, int(0.95 * (available.bottom() - available.top() + 1)));
    }

    // Without the host flag the module would make an application of its own; in a process that has one
    // already, a second would end the process, so the existing one runs the dialog.
    void ownApplicationModeUsesExistingApplication() {
        AVCEncoderSettings settings = sampleRecord();
        whenDialogShows({[](QDialog& dialog) { click(dialog, "buttonOk"); }});
        // The null host that notStarted sees refused is accepted here because the host flag is
        // left out.
        QCOMPARE(qv::host::showDialog(&settings, kBothTabsWithButtons, nullptr),
                 int32_t(QV_AVC_DLG_ACCEPTED));
    }
};

// QTEST_MAIN creates the QApplication that qApp refers to in the tests, so one already exists
// whenever showDialog is called.
QTEST_MAIN(ShowDialogTest)
#include "show_dialog_test.moc"
