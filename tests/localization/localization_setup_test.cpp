// SPDX-License-Identifier: MIT
// The setup at a dialog start and the release at its end, in the language the run's environment sets.

#include "companions/MessagePrinters.h"
#include "host/Localization.h"
#include "localization/LanguageEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using qv::testing::expectedLanguage;

namespace {

// Runs the localization setup and release without a dialog and checks their two effects: the Qt
// translator for texts looked up by context, and the separate library that translates message
// formats. The release unloads the library alone, so interface texts stay translated while
// messages go back to English. printedError() and the process's memory map show the state after
// each step. Translator, library and library paths belong to the whole process, so a test has to
// undo what it set up.
constexpr const char* kTargetAboveMaximum =
    "Target bit rate of %.12g kbit/s is above the maximum bit rate of %.12g kbit/s.";

// Without a folder the search text is "/gui_avclocalize.so", which matches a copy in any folder;
// with one it is the full path, which tells two copies apart.
bool localizationLibraryMapped(const QString& folder = {}) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QFile::encodeName(folder + "/gui_avclocalize.so"));
}

QString printedError() {
    // Clearing first leaves only this message to read back. The printer adds one character at the
    // end, which chopped(1) takes off, and %.12g writes 1.0 as "1".
    qv::companions::clearMessageTexts();
    qv::companions::printError(kTargetAboveMaximum, 1.0, 2.0);
    return QString::fromStdString(qv::companions::messageTexts().errors).chopped(1);
}

} // namespace

class LocalizationSetupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The test program lives apart from the module; its folder is where the files are.
        QCoreApplication::addLibraryPath(QV_BIN_DIR);
    }

    void theEnvironmentSetsTheLanguage() {
        QCOMPARE(QLocale::system().language(), expectedLanguage().locale);
    }

    void eachRunInstallsTheTranslatorAndBindsTheLibraryAfresh() {
        const auto& expected = expectedLanguage();
        for (int run = 1; run <= 2; ++run) {
            qv::host::setupLocalization(*QCoreApplication::instance());
            QCOMPARE(QCoreApplication::translate("IBitratePage", "Units"), expected.unitsLabel);
            QCOMPARE(QCoreApplication::translate("BitratePage", "Constant Bitrate"),
                     expected.constantBitrate);
            QCOMPARE(printedError(), expected.targetAboveMaximum);
            QCOMPARE(localizationLibraryMapped(), expected.translated);

            qv::host::releaseLocalization();
            QVERIFY2(!localizationLibraryMapped(), qPrintable(QString("run %1").arg(run)));
            // The printer has to notice the release: calling a function pointer kept from the
            // unmapped library would crash here.
            QCOMPARE(printedError(),
                     QString("Target bit rate of 1 kbit/s is above the maximum bit rate of 2 kbit/s."));
            // The translator stays installed until the next start.
            QCOMPARE(QCoreApplication::translate("IBitratePage", "Units"), expected.unitsLabel);
        }
    }

    // The translation file only in the second of three folders: it is taken from there, and the library
    // only from beside it, never from a later folder that holds one too.
    void theLibraryIsTakenFromTheFolderOfTheTranslationFile_data() {
        QTest::addColumn<bool>("libraryBesideFile");
        QTest::newRow("library beside the file") << true;
        QTest::newRow("library only in a later folder") << false;
    }
    void theLibraryIsTakenFromTheFolderOfTheTranslationFile() {
        QFETCH(bool, libraryBesideFile);
        const auto& expected = expectedLanguage();
        QTemporaryDir empty, second;
        QVERIFY(empty.isValid() && second.isValid());
        // Both languages are copied, so the run finds its file whichever of them the environment
        // sets.
        for (const char* file : {"gui_avc_de.qm", "gui_avc_jp.qm"})
            QVERIFY(QFile::copy(QDir(QV_BIN_DIR).filePath(file), second.filePath(file)));
        if (libraryBesideFile)
            QVERIFY(QFile::copy(QV_BIN_DIR "/gui_avclocalize.so", second.filePath("gui_avclocalize.so")));
        // The paths are saved here and put back at the end, or the following tests would search
        // the temporary folders.
        const QStringList paths = QCoreApplication::libraryPaths();
        // The build folder comes last and holds both the translations and the library, so a search
        // that went on too far would find them there.
        QCoreApplication::setLibraryPaths({empty.path(), second.path(), QV_BIN_DIR});

        qv::host::setupLocalization(*QCoreApplication::instance());
        QCOMPARE(QCoreApplication::translate("IBitratePage", "Units"), expected.unitsLabel);
        QCOMPARE(localizationLibraryMapped(second.path()), expected.translated && libraryBesideFile);
        QCOMPARE(localizationLibraryMapped(QV_BIN_DIR), false);
        // Without the library beside the file the two effects part: the label above is translated,
        // the message stays English.
        QCOMPARE(printedError(),
                 libraryBesideFile
                     ? expected.targetAboveMaximum
                     : QString("Target bit rate of 1 kbit/s is above the maximum bit rate of 2 kbit/s."));
        qv::host::releaseLocalization();
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(!localizationLibraryMapped());
    }

    void aSecondSetupWithoutReleaseLeavesOneLibraryBound() {
        qv::host::setupLocalization(*QCoreApplication::instance());
        // The loader counts how often a library is opened. If the second setup opened it again
        // without closing the first, the single release below would leave it mapped.
        qv::host::setupLocalization(*QCoreApplication::instance());
        QCOMPARE(printedError(), expectedLanguage().targetAboveMaximum);
        qv::host::releaseLocalization();
        QVERIFY(!localizationLibraryMapped());
    }
};

QTEST_GUILESS_MAIN(LocalizationSetupTest)
#include "localization_setup_test.moc"
