// SPDX-License-Identifier: MIT
// The dialog in the language the run's environment sets, through the module as a Qt host loads it: the
// module's own folder holds the translation files and the localization library, the real encoder library
// checks the sample config file.

#include "qv_config_avc/qv_config_avc.h"

#include "localization/LanguageEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <dlfcn.h>

#include <functional>
#include <memory>

using qv::testing::expectedLanguage;

namespace {

// Loads the built module with dlopen and drives its settings dialog, comparing texts, tooltips,
// numbers and the log with expectedLanguage(). The tests load the sample file into a record, arm a
// timer with actions and then call showDialog_, whose event loop lets the timer fire. The actions
// work on the modal dialog and have to end by closing it, or the call does not return. Result
// code, record and memory map are checked afterwards.
constexpr uint32_t kFlags =
    QV_AVC_DLG_HOST_APPLICATION | QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE;
constexpr const char* kSampleFile = QV_SOURCE_DIR "/examples/hd1080-high.cfg";
constexpr int kConstantBitrateIndex = 0;
constexpr int kVariableBitrateIndex = 1;
constexpr int kConstantBitrateCode = 0;

using DialogAction = std::function<void(QDialog&)>;

// Runs the actions one after another on the modal dialog, a turn of the event loop apart, for as long as
// the returned poll lives; actions left when the dialog has closed are dropped with it.
[[nodiscard]] std::unique_ptr<QTimer> whenDialogShows(QList<DialogAction> actions) {
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    // The lambda is mutable because it shortens its own copy of the list. It captures the raw
    // pointer, which stays valid when the owning pointer goes to the caller; with the timer as
    // context object, the connection ends with it.
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [timer = poll.get(), actions]() mutable {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Ticks that come before the dialog is up use no action, so the first one waits however
        // long the dialog takes to appear.
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // The action leaves the list before it runs. A QCOMPARE that fails inside it returns from
        // that action only, and the next tick goes on with the following one.
        actions.takeFirst()(*dialog);
        if (actions.isEmpty())
            timer->stop();
    });
    poll->start();
    return poll;
}

// Reads the files mapped into this process from Linux's proc file system, so the answer holds for
// this moment only. It is also false when the map cannot be read.
bool localizationLibraryMapped() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/gui_avclocalize.so");
}

// Looks a widget up by type and object name. qFatal ends the whole run when there is none, so
// callers use the reference unchecked.
template <typename Widget>
Widget& child(QDialog& dialog, const char* name) {
    auto* const widget = dialog.findChild<Widget*>(name);
    if (widget == nullptr)
        qFatal("no widget %s", name);
    return *widget;
}

} // namespace

class DialogLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // RTLD_NOW resolves the module's functions at load, so a missing one shows here and not in
        // the middle of a test.
        module_ = dlopen(QV_BIN_DIR "/qv_config_avc.so", RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(module_ != nullptr, dlerror());
        // Only this one function is looked up by name; it hands out the others by identifier, and
        // the casts must match the types the module gives them.
        const auto getApi = reinterpret_cast<AVCConfigGetAPIExtFn>(dlsym(module_, "AVCConfigGetAPIExt"));
        QVERIFY(getApi != nullptr);
        load_ = reinterpret_cast<AVCConfigLoadFileFn>(getApi(QV_AVC_FN_LOAD_FILE));
        showDialog_ = reinterpret_cast<AVCConfigShowDialogFn>(getApi(QV_AVC_FN_SHOW_DIALOG));
        QVERIFY(load_ != nullptr && showDialog_ != nullptr);
        // If the environment did not reach Qt's locale, the run stops here instead of comparing
        // texts of the wrong language.
        QCOMPARE(QLocale::system().language(), expectedLanguage().locale);
    }
    void cleanupTestCase() {
        if (module_)
            dlclose(module_);
    }

    void showsTheTextsOfTheLanguageAndSelectsTheRecordsItems() {
        const auto& expected = expectedLanguage();
        AVCEncoderSettings settings{};
        QCOMPARE(load_(&settings, kSampleFile), int32_t(QV_AVC_OK));
        // Record codes and list indexes differ: code 2 is shown as index 1. The test moves the
        // list to index 0 and expects code 0 in the record afterwards.
        QCOMPARE(settings.bit_rate_mode, 2);

        bool mappedDuringRun = false;
        // The timer needs a named variable that lives until showDialog_ returns; a discarded one
        // would take its actions with it. The actions write to locals of this method by reference.
        const auto poll = whenDialogShows(
            {[&](QDialog& dialog) {
                 QCOMPARE(child<QLabel>(dialog, "presetLabel").text(), expected.presetLabel);
                 auto& tabs = child<QTabWidget>(dialog, "tabWidget");
                 QCOMPARE(tabs.tabText(0), expected.basicTab);
                 QCOMPARE(tabs.tabText(1), expected.advancedTab);
                 QCOMPARE(child<QCheckBox>(dialog, "hrdCheck").text(), expected.hrdCheck);
                 QCOMPARE(child<QCheckBox>(dialog, "deblockingCheck").text(), expected.deblockingCheck);
                 QCOMPARE(child<QCheckBox>(dialog, "fastIntraCheck").text(), expected.fastIntraCheck);

                 // The translated page items still match the dialog's copies.
                 QCOMPARE(child<QComboBox>(dialog, "interlaceList").currentText(), expected.progressive);
                 auto& modes = child<QComboBox>(dialog, "bitrateModeList");
                 QCOMPARE(modes.currentIndex(), kVariableBitrateIndex);
                 QCOMPARE(modes.currentText(), expected.variableBitrate);

                 const QString log = child<QTextEdit>(dialog, "errorLog").toPlainText();
                 QVERIFY2(log.contains(expected.streamSummary), qPrintable(log));
                 QVERIFY2(log.contains(expected.rateControlLine), qPrintable(log));
                 // Noted while the dialog is open, because after the run the library must be gone
                 // again.
                 mappedDuringRun = localizationLibraryMapped();

                 // A choice in the translated list reaches the record.
                 QTest::keyClick(&modes, Qt::Key_Up);
             },
             [&](QDialog& dialog) {
                 auto& modes = child<QComboBox>(dialog, "bitrateModeList");
                 QCOMPARE(modes.currentIndex(), kConstantBitrateIndex);
                 QCOMPARE(modes.currentText(), expected.constantBitrate);
                 child<QPushButton>(dialog, "buttonOk").click();
             },
             // Reached only when OK did not accept.
             [](QDialog& dialog) { child<QPushButton>(dialog, "buttonCancel").click(); }});
        QCOMPARE(showDialog_(&settings, kFlags, qApp), int32_t(QV_AVC_DLG_ACCEPTED));
        QCOMPARE(settings.bit_rate_mode, kConstantBitrateCode);
        // In a language without translation the library must not be mapped even during the run.
        QCOMPARE(mappedDuringRun, expected.translated);
        QVERIFY(!localizationLibraryMapped());
    }

    // Every field, every label that names one and the dialog's buttons say what they do, in the language;
    // the buffer labels of the units follow it too, and large numbers show their digits grouped.
    void tooltipsUnitsAndNumbersFollowTheLanguage() {
        const auto& expected = expectedLanguage();
        AVCEncoderSettings settings{};
        QCOMPARE(load_(&settings, kSampleFile), int32_t(QV_AVC_OK));
        // Unit 1 is the one for which the buffer label is expected in bits below.
        QCOMPARE(settings.vbv_buffer_units, 1);
        const auto poll = whenDialogShows(
            {[&](QDialog& dialog) {
                 QStringList untipped;
                 for (QWidget* widget : dialog.findChildren<QWidget*>()) {
                     const auto* label = qobject_cast<QLabel*>(widget);
                     // QScrollBar is a QAbstractSlider too, but part of a scrolling widget and no
                     // field, so it is taken out. Labels count only when a buddy ties them to a
                     // field.
                     const bool field =
                         qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                         (qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QScrollBar*>(widget)) ||
                         qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                         qobject_cast<QPushButton*>(widget);
                     if ((field || (label && label->buddy())) && widget->toolTip().isEmpty())
                         untipped.append(widget->objectName());
                 }
                 // The names are gathered first, so one failure lists every widget without a
                 // tooltip.
                 QVERIFY2(untipped.isEmpty(), qPrintable(untipped.join(' ')));
                 const auto& rate = child<QSpinBox>(dialog, "targetRateSpin");
                 QCOMPARE(rate.toolTip(), expected.targetRateTip);
                 QCOMPARE(child<QLabel>(dialog, "targetRateLabel").toolTip(), expected.targetRateTip);
                 QVERIFY(child<QPushButton>(dialog, "buttonLoad").toolTip().endsWith("(Alt+L)"));
                 QCOMPARE(child<QLabel>(dialog, "bitrateBufferLabel").text(), expected.bufferInBits);
                 QCOMPARE(rate.text(), expected.sampleTargetRate);
             },
             // Also after a failed comparison above.
             [](QDialog& dialog) { child<QPushButton>(dialog, "buttonCancel").click(); }});
        QCOMPARE(showDialog_(&settings, kFlags, qApp), int32_t(QV_AVC_DLG_NOT_ACCEPTED));
    }

    void runsInARowEachBindTheLibraryAfresh() {
        const auto& expected = expectedLanguage();
        // The second pass shows that the first release leaves nothing behind that would keep the
        // library from being bound again.
        for (int run = 1; run <= 2; ++run) {
            AVCEncoderSettings settings{};
            QCOMPARE(load_(&settings, kSampleFile), int32_t(QV_AVC_OK));
            QString log;
            bool mappedDuringRun = false;
            // This single action only collects and cancels. A check failing here would return
            // before the click and leave the dialog open with no action left to close it, so the
            // comparisons wait until after the call.
            const auto poll = whenDialogShows({[&](QDialog& dialog) {
                log = child<QTextEdit>(dialog, "errorLog").toPlainText();
                mappedDuringRun = localizationLibraryMapped();
                child<QPushButton>(dialog, "buttonCancel").click();
            }});
            QCOMPARE(showDialog_(&settings, kFlags, qApp), int32_t(QV_AVC_DLG_NOT_ACCEPTED));
            QVERIFY2(log.contains(expected.streamSummary), qPrintable(log));
            QCOMPARE(mappedDuringRun, expected.translated);
            QVERIFY2(!localizationLibraryMapped(), qPrintable(QString("after run %1").arg(run)));
        }
    }

private:
    // The two function pointers below lead into this module and are valid only until
    // cleanupTestCase() closes it.
    void* module_ = nullptr;
    AVCConfigLoadFileFn load_ = nullptr;
    AVCConfigShowDialogFn showDialog_ = nullptr;
};

// Creates the QApplication that the widgets need and that the tests pass on as qApp.
QTEST_MAIN(DialogLanguageTest)
#include "dialog_language_test.moc"
