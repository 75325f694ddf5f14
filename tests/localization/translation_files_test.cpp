// SPDX-License-Identifier: MIT
// The committed translation sources: complete, current with the texts marked in the sources, and giving
// the dialog's general-context copies of the choice-list items the page items' translations.

#include "state/ChoiceLists.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Checks the committed translation sources in three ways: reading them for unfinished or empty
// entries, comparing their texts with a fresh lupdate run over the program's sources, and loading
// the built translations to compare two copies of the choice-list items. readTs() serves the first
// two and gives an empty list on failure, so both tests refuse an empty result. All three run once
// for each row of languages_data().
constexpr const char* kGeneralContext = "QObject";

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

QList<TsMessage> readTs(const QString& path) {
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context")) {
            // Clearing the context lets the next name element set it; once it is set, further name
            // elements are passed over.
            context.clear();
        } else if (xml.name() == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from an empty entry, so nothing of the previous message carries over.
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first, as readElementText() moves the reader on to the
            // end tag.
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
            // In a .ts file the translation follows the source, so the entry is complete here.
            messages.append(message);
        }
    }
    // A file that breaks off halfway gives nothing, not the entries read so far, so it cannot pass
    // as a shorter one.
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

QString tsPath(const QString& suffix) {
    return QStringLiteral(QV_SOURCE_DIR "/translations/gui_avc_%1.ts").arg(suffix);
}

QSet<QString> markedTexts(const QList<TsMessage>& messages) {
    QSet<QString> texts;
    for (const auto& message : messages) {
        // Context and source form the key together, so one text in two contexts counts twice.
        // Texts of the general context are left out on both sides of the comparison.
        if (message.context != QLatin1String(kGeneralContext))
            texts.insert(message.context + QLatin1String(" | ") + message.source);
    }
    return texts;
}

template <typename Code>
void compareCopies(const ChoiceList<Code>& list, int& translatedItems) {
    // A failure returns from this helper only: the test is marked as failed, and the lists after
    // this one are still compared.
    QCOMPARE(list.generalTexts(), list.translatedTexts());
    for (qsizetype i = 0; i < list.size(); ++i)
        translatedItems += list.translatedTexts().at(i) != list.texts().at(i) ? 1 : 0;
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private slots:
    // The name ends in _data, so Qt Test does not run this as a test; the tests' own _data methods
    // call it to share the rows.
    void languages_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }

    void everyTextIsTranslated_data() { languages_data(); }
    void everyTextIsTranslated() {
        QFETCH(QString, suffix);
        const auto messages = readTs(tsPath(suffix));
        QVERIFY(!messages.isEmpty());
        for (const auto& message : messages) {
            const QString where = message.context + QLatin1String(": ") + message.source;
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QLatin1String(" ") + where));
            QVERIFY2(!message.translation.isEmpty(), qPrintable(QLatin1String("empty ") + where));
        }
    }

    // Every text marked in the sources has its entry, and no entry is left of a text that is gone.
    void theSourcesMarkNoOtherTexts_data() { languages_data(); }
    void theSourcesMarkNoOtherTexts() {
        QFETCH(QString, suffix);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // lupdate writes to a new file, so the committed ones stay untouched and no old entries
        // mix with those it finds.
        const QString fresh = scratch.filePath("fresh.ts");
        QProcess lupdate;
        lupdate.start(QV_LUPDATE, {"-silent", "-locations", "none", QV_SOURCE_DIR "/src", "-ts", fresh});
        // False when the tool could not be started or has not finished within two minutes.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const auto marked = markedTexts(readTs(fresh));
        // Two files that could not be read would give equal empty sets and pass the comparison
        // below.
        QVERIFY(!marked.isEmpty());
        QCOMPARE(markedTexts(readTs(tsPath(suffix))), marked);
    }

    void theDialogsCopiesTranslateLikeThePageItems_data() { languages_data(); }
    void theDialogsCopiesTranslateLikeThePageItems() {
        QFETCH(QString, suffix);
        QTranslator translator;
        // Reads the compiled file from the build folder, not the .ts source that the other tests
        // read.
        QVERIFY(translator.load(QStringLiteral("gui_avc_") + suffix, QV_BIN_DIR));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        int translatedItems = 0;
        using namespace qv::state;
        compareCopies(aspectRatioList(), translatedItems);
        compareCopies(frameRateList(), translatedItems);
        compareCopies(pictureStructureList(), translatedItems);
        compareCopies(fieldOrderList(), translatedItems);
        compareCopies(pulldownList(), translatedItems);
        compareCopies(chromaFormatList(), translatedItems);
        compareCopies(bitDepthList(), translatedItems);
        compareCopies(bitrateModeList(), translatedItems);
        compareCopies(macroblockSearchList(), translatedItems);
        compareCopies(subpixelSearchList(), translatedItems);
        compareCopies(entropyCodingList(), translatedItems);
        QCoreApplication::removeTranslator(&translator);
        // Without a translation in effect the copies would agree in the original language and
        // every comparison would pass. More than ten changed items show that the translator took
        // part.
        QVERIFY(translatedItems > 10);
    }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "translation_files_test.moc"
