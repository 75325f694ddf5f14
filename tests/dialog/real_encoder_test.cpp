// SPDX-License-Identifier: MIT
// The dialog with the project's own encoder library: every preset it offers passes the library's check,
// and a record the library rejects cannot be accepted.

#include "DialogDriver.h"

#include "companions/CompanionLibraries.h"
#include "importer/StreamFolder.h"

#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

constexpr uint32_t kFlags = QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE |
                            QV_AVC_DLG_SKIP_FIRST_CHECK | QV_AVC_DLG_MESSAGE_COLOURS;

} // namespace

// Each test builds its own record and dialog and presses OK, so the verdict comes from the same
// path a user takes. The libraries are loaded once for the whole class.
class RealEncoderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(qv::companions::loadCompanionLibraries(), 0);
        QVERIFY(qv::companions::encoderLibrary() != nullptr);
    }
    void cleanupTestCase() { qv::companions::releaseCompanionLibraries(); }

    void everyPresetIsAccepted() {
        AVCEncoderSettings host{};
        // This dialog supplies the list of names and is never shown. Each preset then gets a fresh
        // zeroed record and dialog, so that no preset can pass on values left by the one before.
        ScriptedDialog probe(&host, kFlags);
        const QComboBox* names = findWidget<QComboBox>(&probe, "presetList");
        for (int i = 0; i < names->count(); ++i) {
            const QString preset = names->itemText(i);
            AVCEncoderSettings record{};
            ScriptedDialog dialog(&record, kFlags);
            dialog.show();
            QVERIFY(chooseItem(findWidget<QComboBox>(&dialog, "presetList"), preset));
            QTest::mouseClick(findWidget<QPushButton>(&dialog, "buttonOk"), Qt::LeftButton);
            // On failure the log's text is the message, so the report names the preset and the
            // library's reason.
            QVERIFY2(dialog.result() == QDialog::Accepted,
                     qPrintable(preset + ": " + findWidget<QTextEdit>(&dialog, "errorLog")->toPlainText()));
        }
    }

    // A 25 fps clip dropped on an NTSC Blu-ray record: the I-frame interval of the PAL variant comes
    // with the rate, and the information line says so.
    void anImportIntoTheOtherRateFamilyTakesThatVariantsGop() {
        if (!qv::companions::importerGetInfoFunction())
            QSKIP("this build has no importer library");
        AVCEncoderSettings record{};
        qv::companions::encoderDefaultsFunction()(&record, 8, 0);
        record.video_type = 8;
        // Pins the starting point: without 30 here, the 25 at the end would not prove that the
        // import changed the interval.
        QCOMPARE(record.idr_interval, 30);
        ScriptedDialog dialog(&record, kFlags);
        dialog.show();
        QVERIFY(dropFile(findWidget<QWidget>(&dialog, "tabWidget"),
                         QString::fromStdString(qv::testing::streamFile("pal-interlaced.m2p"))));
        const QString log = findWidget<QTextEdit>(&dialog, "errorLog")->toPlainText();
        QVERIFY2(log.contains(QStringLiteral(
                     "The GOP follows the new rate into the preset's PAL variant: idr_interval 30 to 25.")),
                 qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("pictures between I-frames")), qPrintable(log));
        QTest::mouseClick(findWidget<QPushButton>(&dialog, "buttonOk"), Qt::LeftButton);
        QVERIFY2(dialog.result() == QDialog::Accepted, qPrintable(log));
        // The record is read after OK has accepted the dialog. A time_scale of 50 fits 25 fps,
        // since the time base counts two ticks per frame.
        QCOMPARE(record.idr_interval, 25);
        QCOMPARE(record.time_scale, 50);
    }

    void rejectedRecordShowsItsErrorsInRed() {
        AVCEncoderSettings empty{};
        ScriptedDialog dialog(&empty, kFlags);
        dialog.show();
        QTest::mouseClick(findWidget<QPushButton>(&dialog, "buttonOk"), Qt::LeftButton);
        // A dialog still visible after OK is the sign of the refusal.
        QVERIFY(dialog.isVisible());
        // The warnings come first and keep a block even when empty, so the second block is the
        // first error line as long as the warnings take no more than one line.
        const QTextBlock errors = findWidget<QTextEdit>(&dialog, "errorLog")->document()->begin().next();
        QVERIFY(!errors.text().isEmpty());
        QCOMPARE(errors.charFormat().foreground().color(), QColor(235, 0, 0));
    }
};

QTEST_MAIN(RealEncoderTest)
#include "real_encoder_test.moc"
