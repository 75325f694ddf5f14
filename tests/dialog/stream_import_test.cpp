// SPDX-License-Identifier: MIT
// Video files dropped on the dialog or chosen in its open dialog, read by the project's importer library
// (found beside the module) from the files the importer tests' fixture makes.

#include "DialogDriver.h"
#include "TestEncoder.h"

#include "companions/CompanionLibraries.h"
#include "importer/StreamFolder.h"
#include "support/SameRecord.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kQuietStart = QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE |
                                 QV_AVC_DLG_SKIP_FIRST_CHECK | QV_AVC_DLG_MESSAGE_COLOURS;
// The colour of the first line tells the outcome of an import: red when nothing was taken, light
// when all went plainly, amber when something about the clip needs attention.
const QColor kError(235, 0, 0, 255);
const QColor kInformation(235, 255, 255, 255);
const QColor kWarning(235, 192, 0, 255);

// An NTSC progressive record of the stand-in's defaults, every reserved byte marked.
AVCEncoderSettings sampleRecord() {
    AVCEncoderSettings record{};
    // The defaults fill the record first, so the assignments below must come after them.
    qv::companions::encoderDefaultsFunction()(&record, 6, 0);
    // These picture values differ from those of the 1080i 4:2:2 clip in size, pulldown, field
    // order, chroma format and bit depth, so a field the import forgot to set would show.
    record.def_horizontal_size = 1280;
    record.def_vertical_size = 720;
    record.interlace_mode = 0;
    record.field_order = 1;
    record.video_pulldown_flag = 1;
    record.chroma_format = 2;
    record.bit_depth_luma = 8;
    record.bit_depth_chroma = 8;
    // The two patterns make any write to the reserved bytes visible in the byte-by-byte
    // comparisons, where zeros could hide a clearing.
    std::memset(record.reserved_140, 0xA5, sizeof record.reserved_140);
    std::memset(record.reserved_6728, 0x5A, sizeof record.reserved_6728);
    return record;
}

QString stream(const char* name) {
    return QString::fromStdString(qv::testing::streamFile(name));
}

// Adds to the shared dialog run what imports need: dropping a file and looking at the line it
// leaves at the top of the log.
struct Run : DialogRun {
    explicit Run(uint32_t flags, const AVCEncoderSettings& record = sampleRecord())
        : DialogRun(flags, record) {}
    // The result says that the drop was taken by the dialog, not that the file was readable: the
    // tests with unreadable files expect true as well.
    bool drop(const QString& path) const { return dropFile(widget<QWidget>("tabWidget"), path); }
    // The import's own line is the first block of the log; messages of the encoder check come
    // after it.
    QTextBlock firstLine() const { return log()->document()->begin(); }
    // The window shows every line that holds text, no empty one, and starts at its first line.
    bool showsItsLinesFromTheTop() const {
        const QTextEdit* window = log();
        // For each block, visible and empty must differ. Equal values mean either a hidden line
        // with text or an empty line that shows.
        for (QTextBlock block = window->document()->begin(); block.isValid(); block = block.next())
            if (block.isVisible() == block.text().isEmpty())
                return false;
        return window->verticalScrollBar()->value() == window->verticalScrollBar()->minimum();
    }
};

// The picture fields a stream may set, copied from `from`: the rest of the two records must then agree.
AVCEncoderSettings withPictureOf(AVCEncoderSettings record, const AVCEncoderSettings& from) {
    // The record comes in by value, so the caller's original stays as it was. Called with the
    // original and the result, it gives a record that equals the result exactly if nothing outside
    // these fields changed.
    record.def_horizontal_size = from.def_horizontal_size;
    record.def_vertical_size = from.def_vertical_size;
    record.frame_rate = from.frame_rate;
    record.num_units_in_tick = from.num_units_in_tick;
    record.time_scale = from.time_scale;
    record.sar_width = from.sar_width;
    record.sar_height = from.sar_height;
    record.interlace_mode = from.interlace_mode;
    record.field_order = from.field_order;
    record.video_pulldown_flag = from.video_pulldown_flag;
    record.chroma_format = from.chroma_format;
    record.bit_depth_luma = from.bit_depth_luma;
    record.bit_depth_chroma = from.bit_depth_chroma;
    return record;
}

using qv::testing::sameBytes;

} // namespace

// Most tests follow one path: start from sampleRecord, drop a file, read the first line of the
// log, then accept the dialog and inspect the record it returns.
class StreamImportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(qv::companions::loadCompanionLibraries(), 0);
        // The importer is required here, because without it no test of this class could say
        // anything.
        QVERIFY2(qv::companions::importerGetInfoFunction() != nullptr, "the importer library is not found");
    }
    void cleanupTestCase() { qv::companions::releaseCompanionLibraries(); }
    // Runs before every test and every data row, so the count of checks starts anew each time.
    void init() {
        encoder() = TestEncoderControl{};
        // Has to follow the reset, which would wipe it. The text gives the check something to
        // print, so the log has lines after the import's own.
        std::strcpy(encoder().information, "checked");
    }

    void aDroppedStreamSetsExactlyThePictureFields() {
        AVCEncoderSettings original = sampleRecord();
        original.interlace_mode = 2; // MBAFF stays for an interlaced clip
        Run run(kQuietStart, original);
        QVERIFY(run.drop(stream("h264-1080i-422-10bit.m2t")));
        // The flags suppress the check at the start, so the single call counted here is the one
        // the drop caused.
        QCOMPARE(encoder().checkCalls, 1);
        QCOMPARE(run.firstLine().text(),
                 QStringLiteral("Taken from h264-1080i-422-10bit.m2t: 1920 × 1080, 25 fps "
                                "interlaced, top field first, 4:2:2, 10 bits"));
        QCOMPARE(run.firstLine().charFormat().foreground().color(), kInformation);
        // The import line must survive the check that runs after it, and not be replaced by the
        // check's messages.
        QVERIFY(run.firstLine().next().isValid()); // the check's messages follow
        QVERIFY(run.showsItsLinesFromTheTop());

        const AVCEncoderSettings result = run.accepted();
        QCOMPARE(result.def_horizontal_size, 1920);
        QCOMPARE(result.def_vertical_size, 1080);
        QCOMPARE(result.frame_rate, 25.0);
        QCOMPARE(result.num_units_in_tick, 1);
        // 50 ticks per second, one tick per field and two fields per frame give the 25 fps above.
        QCOMPARE(result.time_scale, 50);
        QCOMPARE(result.sar_width, 1);
        QCOMPARE(result.sar_height, 1);
        // The clip is interlaced, and 2 is already an interlaced mode, so it stays; a progressive
        // record would become 1, as the test with locked fields shows.
        QCOMPARE(result.interlace_mode, 2);
        QCOMPARE(result.field_order, 0);
        QCOMPARE(result.video_pulldown_flag, 0);
        QCOMPARE(result.chroma_format, 3);
        QCOMPARE(result.bit_depth_luma, 10);
        QCOMPARE(result.bit_depth_chroma, 10);
        // The lines above check the picture fields one by one; this one checks that all other
        // bytes, the reserved ones included, are untouched.
        QVERIFY(sameBytes(withPictureOf(original, result), result));
    }

    void softPulldownIsTakenAsFilm() {
        Run run(kQuietStart);
        QVERIFY(run.drop(stream("soft-pulldown.vob")));
        QCOMPARE(run.firstLine().text(),
                 QStringLiteral(
                     "Taken from soft-pulldown.vob: 720 × 480, 23.976 fps with 3:2 pulldown, 4:2:0, 8 bits"));
        const AVCEncoderSettings result = run.accepted();
        QCOMPARE(result.video_pulldown_flag, 2);
        QCOMPARE(result.interlace_mode, 0);
        // 60000 / (2 × 1001) is 29.97, while the log names the film rate of 23.976: 3:2 pulldown
        // spreads four film frames over five shown ones, and 23.976 × 5 / 4 is 29.97.
        QCOMPARE(result.num_units_in_tick, 1001);
        QCOMPARE(result.time_scale, 60000); // timed as shown, at 29.97
    }

    void aRateOutsideTheListShowsAsTheCustomRate() {
        Run run(kQuietStart);
        QVERIFY(run.drop(stream("h264-20fps.mp4")));
        // The list has to show the rate even though it is not one of its fixed entries, and the
        // accepted record must carry the same value.
        QCOMPARE(findWidget<QComboBox>(run.dialog.get(), "framerateList")->currentText(),
                 QStringLiteral("20"));
        QCOMPARE(run.accepted().frame_rate, 20.0);
    }

    // Clips that are not what they first seem: the line says what was taken, and warns where the record
    // takes what the clip does not hold throughout.
    void oddClipsAreSaidInTheLine_data() {
        // Each row holds the full text of the line, so the description and the remark after it are
        // compared as one block. The last column chooses between the warning and the information
        // colour.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("warns");
        // The turn is mentioned without a warning, as the stored size of 240 × 320 is taken as it
        // is.
        QTest::newRow("upright phone clip") << "phone-upright.mp4"
                                            << "Taken from phone-upright.mp4: 240 × 320, turned 90° for "
                                               "display, 30 fps progressive, 4:2:0, 8 bits"
                                            << false;
        QTest::newRow("variable rate")
            << "variable-rate.mp4"
            << "Taken from variable-rate.mp4: 320 × 240, 30 fps progressive, variable "
               "frame rate, 4:2:0, 8 bits Its frame rate varies: 30 fps is the rate "
               "most of its frames keep."
            << true;
        // The first size wins: 352 × 288 goes into the line, and the later 720 × 576 is merely
        // named.
        QTest::newRow("size change")
            << "size-change.m2v"
            << "Taken from size-change.m2v: 352 × 288, 25 fps progressive, 4:2:0, 8 bits "
               "Its picture size changes further on, to 720 × 576; the first size was "
               "taken."
            << true;
        QTest::newRow("unusual rate")
            << "h264-20fps.mp4"
            << "Taken from h264-20fps.mp4: 320 × 240, 20 fps progressive, 4:2:0, 8 bits "
               "20 fps is no broadcast or film frame rate."
            << true;
    }
    void oddClipsAreSaidInTheLine() {
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(bool, warns);
        Run run(kQuietStart);
        // The temporary byte array lives until the whole expression ends, so the pointer stays
        // valid while the path is built.
        QVERIFY(run.drop(stream(name.toUtf8().constData())));
        QCOMPARE(run.firstLine().text(), line);
        QCOMPARE(run.firstLine().charFormat().foreground().color(), warns ? kWarning : kInformation);
    }

    void lockedFieldsKeepTheirValuesAndAreNamed() {
        const AVCEncoderSettings original = sampleRecord();
        Run run(kQuietStart | QV_AVC_DLG_LOCK_SIZE | QV_AVC_DLG_LOCK_FRAME_RATE, original);
        QVERIFY(run.drop(stream("pal-interlaced.m2p")));
        // The test looks at the end of the line, since the list of kept fields follows the
        // description of the clip.
        QVERIFY2(run.firstLine().text().endsWith(
                     QStringLiteral(" Kept as the host locked them: picture size, frame rate.")),
                 qPrintable(run.firstLine().text()));
        const AVCEncoderSettings result = run.accepted();
        // The size and rate still hold the record's own values although the clip has others; the
        // import goes on with the fields that are free.
        QCOMPARE(result.def_horizontal_size, 1280);
        QCOMPARE(result.def_vertical_size, 720);
        QCOMPARE(result.frame_rate, original.frame_rate);
        QCOMPARE(result.time_scale, original.time_scale);
        // 64:45 is the clip's pixel shape: a 720 × 576 picture gives 1.25 × 64 / 45 = 16:9. It is
        // taken even though the size it belongs to is locked.
        QCOMPARE(result.sar_width, 64); // not locked
        QCOMPARE(result.sar_height, 45);
        // The sample record is progressive with 0, so the 1 comes from the clip.
        QCOMPARE(result.interlace_mode, 1);
    }

    void aFileThatCannotBeReadChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        // The expected text stops at the opening bracket because what follows is the demuxer's
        // wording; the test therefore compares the beginning alone.
        QTest::newRow("junk") << stream("junk.mpg")
                              << "Nothing was taken from junk.mpg: not a media file that can be read (";
        QTest::newRow("audio only") << stream("audio-only.mp2")
                                    << "Nothing was taken from audio-only.mp2: no video stream";
        // A path to no file at all goes through the same drop and ends with the system's reason in
        // the line.
        QTest::newRow("missing") << stream("gone.ts")
                                 << "Nothing was taken from gone.ts: No such file or directory";
    }
    void aFileThatCannotBeReadChangesNothing() {
        QFETCH(QString, path);
        QFETCH(QString, line);
        const AVCEncoderSettings original = sampleRecord();
        Run run(kQuietStart, original);
        QVERIFY(run.drop(path));
        // The reason's detail comes from the demuxer that came closest.
        QVERIFY2(run.firstLine().text().startsWith(line), qPrintable(run.firstLine().text()));
        QCOMPARE(run.firstLine().charFormat().foreground().color(), kError);
        QVERIFY(run.showsItsLinesFromTheTop());
        // With nothing taken there is nothing new to check, so the encoder is not asked.
        QCOMPARE(encoder().checkCalls, 0);
        // Accepting the dialog afterwards must give back the record byte for byte, so a failed
        // import leaves no half-set fields.
        QVERIFY(sameBytes(run.accepted(), original));
    }

    void bothLinesAreTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("failed");
        // The failure texts keep the English reason in brackets after the translated one, and the
        // rows expect both.
        QTest::newRow("German")
            << "de"
            << "Übernommen aus h264-576i-bff.trp: 720 × 576, 25 fps interlaced, unteres "
               "Halbbild zuerst, 4:2:0, 8 Bit"
            << "Aus audio-only.m4p wurde nichts übernommen: keine Videospur (no video stream)";
        QTest::newRow("Japanese")
            << "jp"
            << "h264-576i-bff.trp から取得: 720 × 576, 25 fps インターレース, "
               "ボトムフィールドファースト, 4:2:0, 8 ビット"
            << "audio-only.m4p からは何も取得されませんでした: ビデオストリームがありません "
               "(no video stream)";
    }
    void bothLinesAreTranslated() {
        QFETCH(QString, language);
        QFETCH(QString, taken);
        QFETCH(QString, failed);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BIN_DIR "/gui_avc_") + language + QStringLiteral(".qm")));
        // Installed before the dialog is created, so that its texts are built in the language from
        // the start.
        QCoreApplication::installTranslator(&translator);
        Run run(kQuietStart);
        QVERIFY(run.drop(stream("h264-576i-bff.trp")));
        const QString takenLine = run.firstLine().text();
        // The second drop uses the same dialog, so its line must take the place of the first one
        // at the top of the log.
        QVERIFY(run.drop(stream("audio-only.m4p")));
        const QString failedLine = run.firstLine().text();
        // Both lines are already copied into strings, so taking the translator out before the
        // comparisons cannot change them.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(takenLine, taken);
        QCOMPARE(failedLine, failed);
    }

    void aStreamChosenInTheOpenDialogIsTaken() {
        Run run(kQuietStart);
        // The scripted answer stands in for the user's choice in the file dialog, so the slot
        // below runs through without waiting for input.
        run.dialog->loadAnswers = {stream("ntsc-interlaced.vob")};
        run.dialog->slotLoadSettings();
        QCOMPARE(run.firstLine().text(),
                 QStringLiteral("Taken from ntsc-interlaced.vob: 720 × 480, 29.97 fps "
                                "interlaced, bottom field first, 4:2:0, 8 bits"));
        const AVCEncoderSettings result = run.accepted();
        QCOMPARE(result.def_vertical_size, 480);
        // With 8:9 pixels, 720 columns count as 640, and 640 × 480 is 4:3.
        QCOMPARE(result.sar_width, 8);
        QCOMPARE(result.sar_height, 9);
        QCOMPARE(result.field_order, 1);
        QCOMPARE(result.time_scale, 60000);
    }
};

QTEST_MAIN(StreamImportTest)
#include "stream_import_test.moc"
