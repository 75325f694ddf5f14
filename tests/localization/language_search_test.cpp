// SPDX-License-Identifier: MIT
// The language a user's locale selects, and the folder the translation file is taken from.

#include "host/LanguageChoice.h"
#include "host/TranslationSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace qv::host;

// Checks how a user's locale leads to a translation file: a Qt language gives a language
// identifier, the identifier gives a file suffix, and the file is searched folder by folder. The
// first steps are table-driven, each _data method filling the rows that its namesake fetches by
// column name. The loading tests use temporary folders with copies of the built German file, so
// their outcome does not depend on the folders of the machine.
class LanguageSearchTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheSuffixOfTheUsersLanguage_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<int>("languageId");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("German") << QLocale::German << 0x07 << "de";
        QTest::newRow("Japanese") << QLocale::Japanese << 0x11 << "jp";
        // French and English have identifiers of their own, while the C locale and Esperanto both
        // give 0.
        QTest::newRow("French") << QLocale::French << 0x0C << "";
        QTest::newRow("English") << QLocale::English << 0x09 << "";
        QTest::newRow("C locale") << QLocale::C << 0 << "";
        QTest::newRow("Esperanto") << QLocale::Esperanto << 0 << "";
    }
    void choosesTheSuffixOfTheUsersLanguage() {
        QFETCH(QLocale::Language, language);
        QFETCH(int, languageId);
        QFETCH(QString, suffix);
        QCOMPARE(primaryLanguageId(language), languageId);
        QCOMPARE(translationSuffix(languageId), suffix);
    }

    void onlyThePrimaryLanguageCounts_data() {
        QTest::addColumn<int>("languageId");
        QTest::addColumn<QString>("suffix");
        // The low ten bits of a Windows language identifier hold the primary language, the bits
        // above them the sublanguage: 0x0807 and 0x7C07 both keep 0x07, and 0x0411 keeps 0x11.
        QTest::newRow("German (Germany)") << 0x0407 << "de";
        QTest::newRow("German (Switzerland)") << 0x0807 << "de";
        QTest::newRow("Japanese (Japan)") << 0x0411 << "jp";
        QTest::newRow("English (UK)") << 0x0809 << "";
        QTest::newRow("German, unknown sublanguage") << 0x7C07 << "de";
    }
    void onlyThePrimaryLanguageCounts() {
        QFETCH(int, languageId);
        QFETCH(QString, suffix);
        QCOMPARE(translationSuffix(languageId), suffix);
    }

    void searchesTheModuleFolderFirstAndEachFolderOnce() {
        // Five folders go in and three come out: the module folder with a trailing slash is the
        // same folder, and the repeated plugin folder keeps its first place.
        const QStringList folders = translationSearchFolders(
            "/opt/host/plugins/avc",
            {"/usr/lib/qt6/plugins", "/opt/host/plugins/avc/", "/opt/host/bin", "/usr/lib/qt6/plugins"});
        QCOMPARE(folders, QStringList({"/opt/host/plugins/avc", "/usr/lib/qt6/plugins", "/opt/host/bin"}));
        QCOMPARE(translationSearchFolders("", {"/a", "/b"}), QStringList({"/a", "/b"}));
    }

    void takesTheFirstFolderThatHoldsTheFile() {
        QTemporaryDir first, second, third;
        QVERIFY(first.isValid() && second.isValid() && third.isValid());
        // The first folder stays empty and both others hold the file, so only a search that goes
        // in order and stops at the first hit gives the second.
        QVERIFY(copyGermanTranslation(second.path()));
        QVERIFY(copyGermanTranslation(third.path()));

        QTranslator translator;
        const auto folder = loadTranslationFromFirstFolder(translator, "gui_avc_de",
                                                           {first.path(), second.path(), third.path()});
        QVERIFY(folder.has_value());
        QCOMPARE(*folder, second.path());
        QVERIFY(!translator.isEmpty());
        QCOMPARE(translator.language(), QStringLiteral("de_DE"));
    }

    // The toolkit's search also accepts the name without extension.
    void findsTheFileWithoutItsExtension() {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QV_BIN_DIR "/gui_avc_de.qm", folder.filePath("gui_avc_de")));
        QTranslator translator;
        QCOMPARE(loadTranslationFromFirstFolder(translator, "gui_avc_de", {folder.path()}),
                 std::optional<QString>(folder.path()));
    }

    void findsNothingWhenNoFolderHoldsTheFile() {
        QTemporaryDir empty;
        // The folder does hold a translation, but the German one; a search for Japanese must not
        // settle for it.
        QVERIFY(copyGermanTranslation(empty.path()));
        QTranslator translator;
        QCOMPARE(loadTranslationFromFirstFolder(translator, "gui_avc_jp", {empty.path()}), std::nullopt);
        QVERIFY(translator.isEmpty());
    }

private:
    // QFile::copy does not overwrite, so this gives false when the folder already holds the file.
    static bool copyGermanTranslation(const QString& folder) {
        return QFile::copy(QV_BIN_DIR "/gui_avc_de.qm", QDir(folder).filePath("gui_avc_de.qm"));
    }
};

QTEST_GUILESS_MAIN(LanguageSearchTest)
#include "language_search_test.moc"
