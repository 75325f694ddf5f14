// SPDX-License-Identifier: MIT
// The dialog driven through its widgets, with a stand-in encoder library whose verdict the tests set.

#include "DialogDriver.h"
#include "TestEncoder.h"

#include "companions/CompanionLibraries.h"
#include "settings/SettingsFile.h"
#include "support/SameRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <QUrl>

#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace {

// Both tab bits together, the value 0x3 used in the flag rows below.
constexpr uint32_t kBothTabs = QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB;
// Shows the file buttons but skips the check at construction, so a test starts with an empty log
// and with checkCalls at 0 until it makes an edit or clicks OK.
constexpr uint32_t kQuietStart = kBothTabs | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_SKIP_FIRST_CHECK;

// The colours expected in the log. The information colour also serves for warnings and errors when
// the message-colour flag is not set.
const QColor kError(235, 0, 0, 255);
const QColor kWarning(235, 192, 0, 255);
const QColor kInformation(235, 255, 255, 255);

// A plausible NTSC record from the stand-in's defaults, with every reserved byte marked.
AVCEncoderSettings sampleRecord() {
    AVCEncoderSettings record{};
    // The defaults call below counts in the control block too. Putting the old count back lets
    // tests compare defaultsCalls with the calls made by the dialog alone.
    const int32_t calls = encoder().defaultsCalls;
    const H264OutVideoDefaultsFn defaults = qv::companions::encoderDefaultsFunction();
    // Preset 6 is H264_DVD, and a PAL flag of 0 gives 30000/1001 frames per second unless the
    // control block sets another rate.
    defaults(&record, 6, 0);
    encoder().defaultsCalls = calls;
    // Two different patterns mark the reserved areas, so a byte that is lost, zeroed or copied
    // from the other area shows up in a byte comparison.
    std::memset(record.reserved_140, 0xA5, sizeof record.reserved_140);
    std::memset(record.reserved_6728, 0x5A, sizeof record.reserved_6728);
    return record;
}

using qv::testing::sameBytes;

struct Run : DialogRun {
    // The default argument is evaluated anew at each construction, so the record reflects what the
    // control block holds at that moment. A test that wants other defaults in the record must set
    // them before it creates the Run.
    explicit Run(uint32_t flags, const AVCEncoderSettings& record = sampleRecord())
        : DialogRun(flags, record) {}
    QComboBox* combo(const char* name) const { return widget<QComboBox>(name); }
    QSpinBox* spin(const char* name) const { return widget<QSpinBox>(name); }
};

// Every sheet the dialog's widgets hold, with the names of their holders.
QString skinSheets(QWidget& dialog) {
    QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
    // findChildren does not include the object it is called on, and a sheet set on the dialog
    // itself must count as well.
    widgets.prepend(&dialog);
    QString sheets;
    for (const QWidget* widget : widgets)
        if (!widget->styleSheet().isEmpty())
            sheets += widget->objectName() + QLatin1Char(':') + widget->styleSheet() + QLatin1Char('\n');
    // The result is a plain text to compare: equal texts mean that the same widgets, in the same
    // order, hold the same sheets.
    return sheets;
}

QStringList tabTexts(const QTabWidget* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    return texts;
}

struct Paragraph {
    QString text;
    QColor colour;
};

// One entry for each text block of the log, empty ones included. The colour is read from the
// block's character format, so even a paragraph without text has one to compare.
QList<Paragraph> paragraphs(const QTextEdit* log) {
    QList<Paragraph> result;
    for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next())
        result.append({block.text(), block.charFormat().foreground().color()});
    return result;
}

// Translates every text of every context by putting a mark in front, like a host's language of its own.
class MarkingTranslator : public QTranslator {
public:
    // The mark goes in front once per translated text, so a message put together from two
    // translated parts shows it twice.
    explicit MarkingTranslator(QString mark) : mark_(std::move(mark)) {}
    // A translator that has loaded no file counts as empty, and installTranslator returns false
    // for an empty one, although this one does translate.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return mark_ + QString::fromUtf8(sourceText);
    }

private:
    QString mark_;
};

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    // A failed QVERIFY leaves only this helper; the calling test goes on, but is already marked as
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes go out unchanged, since the file is not opened in text mode. The QFile closes, and
    // so flushes, when the function ends, before the caller hands the path to the dialog.
    file.write(text);
}

} // namespace

// Qt Test runs the private slots in the order declared here and takes the rows of a test from the
// slot of the same name ending in _data. The encoder library is loaded once for the whole class,
// while its control block is reset before every row.
class DialogTest : public QObject {
    Q_OBJECT
private slots:
    // Must succeed before any test runs, since sampleRecord calls the encoder's defaults function
    // without checking that there is one.
    void initTestCase() { QCOMPARE(qv::companions::loadCompanionLibraries(), 0); }
    void cleanupTestCase() { qv::companions::releaseCompanionLibraries(); }
    // Runs before each test and each data row: verdict 0, no messages, all counters at 0 and no
    // special defaults.
    void init() { encoder() = TestEncoderControl{}; }

    void metaObjectNamesItsSignalAndSlotsInOrder();
    void flagsChooseTabsAndButtons_data();
    void flagsChooseTabsAndButtons();
    void locksGreyOutTheirSettings_data();
    void locksGreyOutTheirSettings();
    void presetListHoldsEveryPresetByName();
    void choosingPresetPassesIdAndPalFlag_data();
    void choosingPresetPassesIdAndPalFlag();
    void restoreReturnsToTheShownPresetsDefaults();
    void unnamedVideoTypeShowsNoPresetAndRestoresTheFirst();
    void frameRatesOfTheListShowAsTheirItems_data();
    void frameRatesOfTheListShowAsTheirItems();
    void customFrameRateAddsOneItemAndCanBeChosenAgain();
    void customFrameRateIsKeptWithoutTheBasicTab();
    void aNewFrameRateTakesItsTiming_data();
    void aNewFrameRateTakesItsTiming();
    void anEditWritesOnlyItsKeyAndTheSliceRule();
    void bFramesAndSlices_data();
    void bFramesAndSlices();
    void choicesWriteTheirCodes_data();
    void choicesWriteTheirCodes();
    void codesShowAsTheirTexts_data();
    void codesShowAsTheirTexts();
    void choiceCopiesFollowTheTranslatorOfEachDialog();
    void fieldOrderIsGreyedOutForProgressivePictures_data();
    void fieldOrderIsGreyedOutForProgressivePictures();
    void fixedIFramesTravelBothWays();
    void everyNumberKeyReachesItsFieldAndIsShown_data();
    void everyNumberKeyReachesItsFieldAndIsShown();
    void receivedStatesFollowTheirRules_data();
    void receivedStatesFollowTheirRules();
    void presetKeepsTheSliceSettingsOfItsDefaults();
    void checkMessagesAndColours_data();
    void checkMessagesAndColours();
    void rewriteIsOneChangeAndKeepsNoHistory();
    void aRecordTheCheckCorrectsIsShown();
    void constructorCheckDependsOnFlags_data();
    void constructorCheckDependsOnFlags();
    void firstDisplayRunsNoCheck_data();
    void firstDisplayRunsNoCheck();
    void withoutRecordTheFormStaysAsBuilt();
    void okIsRefusedWhileTheCheckFails();
    void leavingWithoutOkKeepsTheHostRecord_data();
    void leavingWithoutOkKeepsTheHostRecord();
    void reservedBytesSurviveAnAcceptedRun();
    void droppedFiles();
    void dropTargetTakesItsSuffixesInAnyCase_data();
    void dropTargetTakesItsSuffixesInAnyCase();
    void fileDialogsShowTheirCaptionsAndFilters();
    void loadingStartsFromZeroAndRemembersTheFolder();
    void loadingWarnsOfWhatTheFileDoesNotSay();
    void saveNamesGetTheIniSuffix_data();
    void saveNamesGetTheIniSuffix();
    void overwriteQuestionCanStopTheSave();
    void failedSaveIsReported();
    void maximumHeightIs95PercentOfTheScreen();
    void skinKeysSwitchTheStyleSheet();
    void skinRoundTripLooksAsBefore_data();
    void skinRoundTripLooksAsBefore();
    void eventFilterLetsEveryEventGoOn();
};

void DialogTest::metaObjectNamesItsSignalAndSlotsInOrder() {
    const QMetaObject& meta = AVCVideoEncoderDlg::staticMetaObject;
    QCOMPARE(meta.className(), "AVCVideoEncoderDlg");
    QStringList methods;
    // Starting at methodOffset leaves out the inherited methods. The list is compared in order, so
    // moving a declaration fails the test just as renaming it does, and so does adding a signal or
    // slot.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods.append(QString::fromLatin1(meta.method(i).methodSignature()));
    QCOMPARE(methods,
             QStringList({"stateChanged(ConfigState)", "slotAccept()", "slotReject()", "slotLoadSettings()",
                          "slotSaveSettings()", "slotReceiveState(ConfigState)", "slotChangePreset(QString)",
                          "slotRestorePreset()"}));
}

void DialogTest::flagsChooseTabsAndButtons_data() {
    // The flags are written as numbers to pin the bits themselves: 0x11 is the basic tab (0x1)
    // with the file buttons (0x10), and 0x1003 is both tabs with the banner hidden (0x1000).
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("fileButtons");
    QTest::addColumn<bool>("banner");
    QTest::newRow("none") << 0u << QStringList() << false << true;
    QTest::newRow("both") << 0x3u << QStringList({"Basic Settings", "Advanced Settings"}) << false << true;
    QTest::newRow("advanced only") << 0x2u << QStringList({"Advanced Settings"}) << false << true;
    QTest::newRow("basic, files") << 0x11u << QStringList({"Basic Settings"}) << true << true;
    QTest::newRow("no banner") << 0x1003u << QStringList({"Basic Settings", "Advanced Settings"}) << false
                               << false;
}

void DialogTest::flagsChooseTabsAndButtons() {
    QFETCH(uint, flags);
    QFETCH(QStringList, tabs);
    QFETCH(bool, fileButtons);
    QFETCH(bool, banner);
    Run run(flags);
    QCOMPARE(tabTexts(run.widget<QTabWidget>("tabWidget")), tabs);
    // isVisible is true only for a widget whose parents are shown as well, which holds here
    // because DialogRun shows the dialog in its constructor.
    QCOMPARE(run.widget<QPushButton>("buttonLoad")->isVisible(), fileButtons);
    QCOMPARE(run.widget<QPushButton>("buttonSave")->isVisible(), fileButtons);
    QCOMPARE(run.widget<QWidget>("bannerFrame")->isVisible(), banner);
    // Even without any tab, OK accepts a record that passes the check.
    run.clickOk();
    QCOMPARE(run.dialog->result(), int(QDialog::Accepted));
}

void DialogTest::locksGreyOutTheirSettings_data() {
    // One row for each lock bit, from 0x2000 to 0x40000, with the object names of the widgets it
    // must grey out.
    QTest::addColumn<uint>("lock");
    QTest::addColumn<QStringList>("locked");
    QTest::newRow("none") << 0u << QStringList();
    QTest::newRow("preset") << 0x2000u << QStringList({"presetList"});
    QTest::newRow("size") << 0x4000u << QStringList({"widthSpin", "heightSpin"});
    QTest::newRow("frame rate") << 0x8000u << QStringList({"framerateList"});
    QTest::newRow("pixel aspect") << 0x10000u << QStringList({"pixelXSpin", "pixelYSpin"});
    QTest::newRow("profile") << 0x20000u << QStringList({"profileList"});
    QTest::newRow("level") << 0x40000u << QStringList({"levelList"});
}

void DialogTest::locksGreyOutTheirSettings() {
    QFETCH(uint, lock);
    QFETCH(QStringList, locked);
    AVCEncoderSettings record = sampleRecord();
    record.interlace_mode = 1; // so that the field order is not greyed out for its own reason
    Run run(kQuietStart | lock, record);
    const char* lockable[] = {"presetList", "widthSpin",  "heightSpin",  "framerateList",
                              "pixelXSpin", "pixelYSpin", "profileList", "levelList"};
    // The check works both ways: a widget named in the row must be disabled, and every other one
    // in the list must stay enabled. A lock that reaches too far fails as well as one without
    // effect.
    for (const char* name : lockable)
        QVERIFY2(run.widget<QWidget>(name)->isEnabled() != locked.contains(QLatin1String(name)), name);
    // The button that restores the preset stays usable even while the preset list itself is
    // locked.
    QVERIFY(run.widget<QWidget>("presetButton")->isEnabled());
    QVERIFY(run.widget<QWidget>("fieldOrderList")->isEnabled());
}

void DialogTest::presetListHoldsEveryPresetByName() {
    Run run(kQuietStart);
    const QComboBox* presets = run.combo("presetList");
    // The position in the list is not the preset's id. Item 0 is H264_1SEG, whereas id 0 belongs
    // to H264_BASELINE, and the shown H264_DVD has id 6.
    QCOMPARE(presets->count(), 27);
    QCOMPARE(presets->itemText(0), QString("H264_1SEG"));
    QCOMPARE(presets->itemText(26), QString("H264_iPOD_640x480"));
    QCOMPARE(presets->currentText(), QString("H264_DVD"));
}

void DialogTest::choosingPresetPassesIdAndPalFlag_data() {
    // The PAL flag is 1 at exactly 12.5, 25 and 50 in these rows; 25.000001 already gives 0. Ids
    // such as 64 lie beyond the 27 items, so an id has to be looked up by name and cannot be taken
    // from the item's index.
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pal");
    QTest::newRow("DVD at 25") << 25.0 << "H264_DVD" << 6 << 1;
    QTest::newRow("DVD at 29.97") << 30000.0 / 1001.0 << "H264_DVD" << 6 << 0;
    QTest::newRow("12.5 is PAL") << 12.5 << "H264_BD" << 8 << 1;
    QTest::newRow("50 is PAL") << 50.0 << "H264_BD" << 8 << 1;
    QTest::newRow("nearly 25 is not") << 25.000001 << "H264_BD" << 8 << 0;
    QTest::newRow("id 64") << 24.0 << "H264_HD_DVD_BD_MV" << 64 << 0;
    QTest::newRow("id 27") << 24.0 << "H264_LAST_H264_TYPE" << 27 << 0;
}

void DialogTest::choosingPresetPassesIdAndPalFlag() {
    QFETCH(double, frameRate);
    QFETCH(QString, preset);
    QFETCH(int, id);
    QFETCH(int, pal);
    AVCEncoderSettings record = sampleRecord();
    record.frame_rate = frameRate;
    Run run(kQuietStart, record);
    QVERIFY(chooseItem(run.combo("presetList"), preset));
    // A single choice must ask the library for defaults once, not a second time when the new
    // record is shown in the list.
    QCOMPARE(encoder().defaultsCalls, 1);
    QCOMPARE(encoder().lastPreset, id);
    QCOMPARE(encoder().lastPal, pal);
    QCOMPARE(run.combo("presetList")->currentText(), preset);
    // The id has to arrive in the record as well, not just in the call to the library.
    QCOMPARE(run.accepted().video_type, id);
}

void DialogTest::restoreReturnsToTheShownPresetsDefaults() {
    Run run(kQuietStart);
    run.spin("threadsSpin")->setValue(7);
    QCOMPARE(run.spin("threadsSpin")->value(), 7);
    QTest::mouseClick(run.widget<QPushButton>("presetButton"), Qt::LeftButton);
    QCOMPARE(encoder().lastPreset, 6);
    QCOMPARE(run.spin("threadsSpin")->value(), TEST_ENCODER_PRESET_THREADS);
    // Choosing the preset already shown applies its defaults again.
    QVERIFY(chooseItem(run.combo("presetList"), "H264_DVD"));
    // The second call shows that choosing the item already shown still counts as a choice,
    // although the list's index does not change.
    QCOMPARE(encoder().defaultsCalls, 2);
    QCOMPARE(run.accepted().num_threads, TEST_ENCODER_PRESET_THREADS);
}

void DialogTest::unnamedVideoTypeShowsNoPresetAndRestoresTheFirst() {
    AVCEncoderSettings record = sampleRecord();
    // The list has no item for this id, so no item is selected. The restore button then falls back
    // to id 0.
    record.video_type = 25;
    Run run(kQuietStart, record);
    QCOMPARE(run.combo("presetList")->currentIndex(), -1);
    QTest::mouseClick(run.widget<QPushButton>("presetButton"), Qt::LeftButton);
    QCOMPARE(encoder().lastPreset, 0);
    QCOMPARE(run.combo("presetList")->currentText(), QString("H264_BASELINE"));
}

// Rates of the form n/1001 match within 0.0001, the others only exactly; a rate that matches nothing is
// written as QVariant writes a double, gets an extra item and stays editable under the frame-rate lock.
void DialogTest::frameRatesOfTheListShowAsTheirItems_data() {
    // The short decimals pass through the tolerance: 23.976 is about 0.000024 away from
    // 24000/1001, 29.97 about 0.00003 from 30000/1001 and 59.94 about 0.00006 from 60000/1001,
    // each below 0.0001. 25.000001 is closer to its neighbour than any of them, yet 25 is not an
    // n/1001 rate and has to match exactly.
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("listed");
    QTest::newRow("23.976") << 23.976 << "23.98" << true;
    QTest::newRow("29.97") << 29.97 << "29.97" << true;
    QTest::newRow("59.94") << 59.94 << "59.94" << true;
    QTest::newRow("25") << 25.0 << "25.00" << true;
    QTest::newRow("7.6") << 7.6 << "7.60" << true;
    QTest::newRow("12.8") << 12.8 << "12.80" << true;
    QTest::newRow("60") << 60.0 << "60.00" << true;
    QTest::newRow("just inside 24000/1001") << 24000.0 / 1001.0 + 0.00009 << "23.98" << true;
    QTest::newRow("just outside 60000/1001") << 60000.0 / 1001.0 - 0.00011 << "59.93994994005994" << false;
    QTest::newRow("25 in the sixth place") << 25.000001 << "25.000001" << false;
    QTest::newRow("nearly 15") << 14.9999 << "14.9999" << false;
    QTest::newRow("fraction") << 23.5 << "23.5" << false;
}

void DialogTest::frameRatesOfTheListShowAsTheirItems() {
    QFETCH(double, frameRate);
    QFETCH(QString, shown);
    QFETCH(bool, listed);
    AVCEncoderSettings record = sampleRecord();
    record.frame_rate = frameRate;
    Run run(kQuietStart | QV_AVC_DLG_LOCK_FRAME_RATE, record);
    QCOMPARE(run.combo("framerateList")->currentText(), shown);
    // The list has 14 rates of its own; a rate that matches none of them adds a fifteenth item.
    QCOMPARE(run.combo("framerateList")->count(), listed ? 14 : 15);
    QCOMPARE(run.combo("framerateList")->isEnabled(), !listed);
    // Whatever the record held, accepting unchanged hands it back unchanged.
    QCOMPARE(run.accepted().frame_rate, frameRate);
}

void DialogTest::customFrameRateAddsOneItemAndCanBeChosenAgain() {
    AVCEncoderSettings record = sampleRecord();
    record.frame_rate = 20.0;
    {
        // The inner block ends this first dialog before the next one is built from the same
        // record.
        Run locked(kQuietStart | QV_AVC_DLG_LOCK_FRAME_RATE, record);
        QComboBox* rates = locked.combo("framerateList");
        QCOMPARE(rates->count(), 15);
        QCOMPARE(rates->currentText(), QString("20"));
        QVERIFY(rates->isEnabled()); // the lock covers only the rates of the list
    }

    Run run(kQuietStart, record);
    QComboBox* rates = run.combo("framerateList");
    // Leaving the custom rate and coming back restores its exact value.
    QVERIFY(chooseItem(rates, "25.00"));
    // The text "20" alone is no rate of the list. Choosing it works because the dialog keeps the
    // number that belongs to the extra item.
    QVERIFY(chooseItem(rates, "20"));
    QCOMPARE(rates->currentText(), QString("20"));
    QCOMPARE(run.accepted().frame_rate, 20.0);

    // A different custom rate from a preset is remembered, but gets no second item.
    Run again(kQuietStart, record);
    // Set after the dialog is built with 20, so the preset brings in a second custom rate. The
    // list stays at 15 items and shows none as current, because the extra item still reads "20",
    // while the record takes 18.
    encoder().defaultsFrameRate = 18.0;
    QTest::mouseClick(again.widget<QPushButton>("presetButton"), Qt::LeftButton);
    QCOMPARE(again.combo("framerateList")->count(), 15);
    QCOMPARE(again.combo("framerateList")->currentIndex(), -1);
    QCOMPARE(again.accepted().frame_rate, 18.0);
}

void DialogTest::customFrameRateIsKeptWithoutTheBasicTab() {
    AVCEncoderSettings record = sampleRecord();
    record.frame_rate = 20.0;
    Run run(QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_SKIP_FIRST_CHECK, record);
    // With the basic tab left out, the state is sent through the dialog's own signal, as a page
    // would send it. The first rate moves the record away from 20; the second can bring it back
    // only if the custom rate was remembered when the record was received.
    for (const char* rate : {"25.00", "20"}) {
        ConfigState state;
        state.insert("Frame Rate", QString::fromLatin1(rate));
        emit run.dialog->stateChanged(state);
    }
    QCOMPARE(run.accepted().frame_rate, 20.0);
}

// The timing follows a new rate as the presets write it (two ticks a frame, drop-frame time codes at
// 29.97), and only a new rate: another edit leaves even a timing that disagrees.
void DialogTest::aNewFrameRateTakesItsTiming_data() {
    // The rate equals the time scale divided by twice the units: 60000 / (2 * 1001) is 29.97, 50 /
    // (2 * 2) is 12.5 and 48000 / (2 * 1001) is 23.976. The last row edits another key and must
    // keep the 7, 9 and 1 set below.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("unitsInTick");
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<int>("dropFrame");
    QTest::newRow("25 to 29.97") << "Frame Rate" << QVariant("29.97") << 1001 << 60000 << 1;
    QTest::newRow("25 to 12.5") << "Frame Rate" << QVariant("12.50") << 2 << 50 << 0;
    QTest::newRow("25 to 23.976") << "Frame Rate" << QVariant("23.98") << 1001 << 48000 << 0;
    QTest::newRow("another edit") << "Threads" << QVariant(2) << 7 << 9 << 1;
}

void DialogTest::aNewFrameRateTakesItsTiming() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, unitsInTick);
    QFETCH(int, timeScale);
    QFETCH(int, dropFrame);
    AVCEncoderSettings record = sampleRecord();
    record.frame_rate = 25.0;
    // 7 and 9 do not fit 25 frames per second, so values that were left alone can be told from
    // values that were worked out again.
    record.num_units_in_tick = 7;
    record.time_scale = 9;
    record.drop_frame_timecode = 1;
    Run run(kQuietStart, record);
    ConfigState state;
    state.insert(key, value);
    emit run.dialog->stateChanged(state);
    const AVCEncoderSettings result = run.accepted();
    QCOMPARE(result.num_units_in_tick, unitsInTick);
    QCOMPARE(result.time_scale, timeScale);
    QCOMPARE(result.drop_frame_timecode, dropFrame);
}

void DialogTest::anEditWritesOnlyItsKeyAndTheSliceRule() {
    AVCEncoderSettings record = sampleRecord();
    // A slice count of 0 together with mode 1 is what the slice rule corrects: after any edit the
    // count is at least 1, and a count of 1 goes with mode 0.
    record.slice_arg = 0;
    record.slice_mode = 1;
    Run run(kQuietStart, record);
    // The page is found by its object name and its signal by its text signature. The spy counts
    // what the page sends, so a page that answered the redisplay of the record with another state
    // would push the count above 1.
    QSignalSpy pageStates(run.dialog->findChild<QObject*>("IAdvancedPage"),
                          SIGNAL(stateChanged(ConfigState)));
    run.spin("threadsSpin")->setValue(4);
    QCOMPARE(pageStates.count(), 1); // showing the record again sent nothing more
    AVCEncoderSettings expected = record;
    expected.num_threads = 4;
    expected.slice_arg = 1;
    expected.slice_mode = 0;
    // The whole record is compared byte by byte, so an edit that touched any field besides the
    // three set above would fail, reserved bytes included.
    QVERIFY(sameBytes(run.accepted(), expected));
}

void DialogTest::bFramesAndSlices_data() {
    // The reordering delay is the number of B-frames plus one: 2 gives 3 and 0 gives 1. Slices are
    // stored as they are, with mode 1 above one slice and mode 0 for a single one.
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("reorderingDelay");
    QTest::addColumn<int>("sliceArg");
    QTest::addColumn<int>("sliceMode");
    QTest::newRow("2 B-frames") << "bBetweenIPSpin" << 2 << 3 << 1 << 0;
    QTest::newRow("no B-frames") << "bBetweenIPSpin" << 0 << 1 << 1 << 0;
    QTest::newRow("4 slices") << "slicesSpin" << 4 << 3 << 4 << 1;
    QTest::newRow("1 slice") << "slicesSpin" << 1 << 3 << 1 << 0;
}

void DialogTest::bFramesAndSlices() {
    QFETCH(QString, spin);
    QFETCH(int, value);
    QFETCH(int, reorderingDelay);
    QFETCH(int, sliceArg);
    QFETCH(int, sliceMode);
    Run run(kQuietStart);
    QCOMPARE(run.spin("bBetweenIPSpin")->value(), 2); // reordering delay 3
    // In the first row the spin box already shows 2, so setting it sends no signal, and the row
    // checks that the record's delay of 3 comes back unchanged.
    run.spin(spin.toLatin1().constData())->setValue(value);
    const AVCEncoderSettings result = run.accepted();
    QCOMPARE(result.reordering_delay, reorderingDelay);
    QCOMPARE(result.slice_arg, sliceArg);
    QCOMPARE(result.slice_mode, sliceMode);
}

void DialogTest::choicesWriteTheirCodes_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("code");
    // The rows carry the byte offset of the field, which lets one test body read whichever 32-bit
    // field a row is about. The cast fits the offset to the int column.
    const auto at = [](std::size_t offset) { return int(offset); };
    QTest::newRow("bitrate mode") << "bitrateModeList"
                                  << "Const. Quality - Constant Quantizer"
                                  << at(offsetof(AVCEncoderSettings, bit_rate_mode)) << 1;
    QTest::newRow("pulldown") << "pulldownList"
                              << "2:3 P" << at(offsetof(AVCEncoderSettings, video_pulldown_flag)) << 4;
    QTest::newRow("chroma") << "chromaList"
                            << "4:0:0" << at(offsetof(AVCEncoderSettings, chroma_format)) << 1;
    QTest::newRow("luma depth") << "bitdepthLList"
                                << "10 bits" << at(offsetof(AVCEncoderSettings, bit_depth_luma)) << 10;
    QTest::newRow("chroma depth") << "bitdepthCList"
                                  << "10 bits" << at(offsetof(AVCEncoderSettings, bit_depth_chroma)) << 10;
    QTest::newRow("profile") << "profileList"
                             << "High" << at(offsetof(AVCEncoderSettings, profile_id)) << 3;
    QTest::newRow("level") << "levelList"
                           << "4.1" << at(offsetof(AVCEncoderSettings, level_id)) << 41;
    QTest::newRow("entropy") << "entropyList"
                             << "CABAC" << at(offsetof(AVCEncoderSettings, entropy_coding_mode)) << 1;
    QTest::newRow("subpixel") << "subSearchList"
                              << "Half" << at(offsetof(AVCEncoderSettings, me_subpel_mode)) << 1;
    QTest::newRow("interlace") << "interlaceList"
                               << "MBAFF" << at(offsetof(AVCEncoderSettings, interlace_mode)) << 2;
}

void DialogTest::choicesWriteTheirCodes() {
    QFETCH(QString, combo);
    QFETCH(QString, item);
    QFETCH(int, offset);
    QFETCH(int, code);
    Run run(kQuietStart);
    QComboBox* list = run.combo(combo.toLatin1().constData());
    QVERIFY(chooseItem(list, item));
    QCOMPARE(list->currentText(), item);
    const AVCEncoderSettings result = run.accepted();
    int32_t stored = 0;
    // Copying the bytes out avoids reading the record through a pointer of another type.
    std::memcpy(&stored, reinterpret_cast<const char*>(&result) + offset, sizeof stored);
    QCOMPARE(stored, code);
}

void DialogTest::codesShowAsTheirTexts_data() {
    // The reverse direction: code in the record, text in the list. A chroma code without an item
    // of its own, 0 or 5, shows as 4:2:0, while an unknown pulldown, level or bit depth leaves the
    // list without a text.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    const auto at = [](std::size_t offset) { return int(offset); };
    QTest::newRow("variable bitrate")
        << "bitrateModeList" << at(offsetof(AVCEncoderSettings, bit_rate_mode)) << 2 << "Variable Bitrate";
    QTest::newRow("chroma 0") << "chromaList" << at(offsetof(AVCEncoderSettings, chroma_format)) << 0
                              << "4:2:0";
    QTest::newRow("chroma 5") << "chromaList" << at(offsetof(AVCEncoderSettings, chroma_format)) << 5
                              << "4:2:0";
    QTest::newRow("pulldown 3") << "pulldownList" << at(offsetof(AVCEncoderSettings, video_pulldown_flag))
                                << 3 << "";
    QTest::newRow("profile High10") << "profileList" << at(offsetof(AVCEncoderSettings, profile_id)) << 4
                                    << "High10";
    QTest::newRow("unknown level") << "levelList" << at(offsetof(AVCEncoderSettings, level_id)) << 33 << "";
    QTest::newRow("depth 12") << "bitdepthLList" << at(offsetof(AVCEncoderSettings, bit_depth_luma)) << 12
                              << "";
}

void DialogTest::codesShowAsTheirTexts() {
    QFETCH(QString, combo);
    QFETCH(int, offset);
    QFETCH(int, code);
    QFETCH(QString, shown);
    AVCEncoderSettings record = sampleRecord();
    // The code is written into the record before the dialog exists, so the text comes from the
    // first display and not from an edit.
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &code, sizeof code);
    Run run(kQuietStart, record);
    QCOMPARE(run.combo(combo.toLatin1().constData())->currentText(), shown);
}

// A host may switch its language between two runs in one process; each dialog matches the items of its own.
void DialogTest::choiceCopiesFollowTheTranslatorOfEachDialog() {
    // The second round would fail if the item texts were translated once and kept, for its lists
    // would still be compared with texts marked for the first language.
    for (const QString& mark : {QStringLiteral("[de] "), QStringLiteral("[ja] ")}) {
        MarkingTranslator translator(mark);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        AVCEncoderSettings record = sampleRecord();
        record.interlace_mode = 1;
        record.bit_rate_mode = 2;
        Run run(kQuietStart, record);
        QCOMPARE(run.combo("interlaceList")->currentText(), mark + "Interlaced");
        QCOMPARE(run.combo("bitrateModeList")->currentText(), mark + "Variable Bitrate");
        QCOMPARE(run.combo("framerateList")->currentText(), mark + "29.97");
        // The chosen text carries the mark, so the way back from text to code has to go through
        // the translated items too.
        QVERIFY(chooseItem(run.combo("interlaceList"), mark + "MBAFF"));
        QVERIFY(chooseItem(run.combo("entropyList"), mark + "CABAC"));
        QVERIFY(chooseItem(run.combo("framerateList"), mark + "25.00"));
        const AVCEncoderSettings result = run.accepted();
        QCOMPARE(result.interlace_mode, 2);
        QCOMPARE(result.entropy_coding_mode, 1);
        QCOMPARE(result.frame_rate, 25.0);
        // Removed before the translator goes out of scope, and before the next round installs its
        // own; otherwise both marks could be in play.
        QVERIFY(QCoreApplication::removeTranslator(&translator));
    }
}

void DialogTest::fieldOrderIsGreyedOutForProgressivePictures_data() {
    // Greying out does not hide the stored order: a progressive record still shows top or bottom.
    // Any interlace mode other than 0 in these rows enables the list, and the odd code 7 shows as
    // bottom, just as 1 does.
    QTest::addColumn<int>("interlace");
    QTest::addColumn<int>("fieldOrder");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("progressive, top") << 0 << 0 << "Top Field First" << false;
    QTest::newRow("progressive, bottom") << 0 << 1 << "Bot Field First" << false;
    QTest::newRow("interlaced, top") << 1 << 0 << "Top Field First" << true;
    QTest::newRow("MBAFF, bottom") << 2 << 1 << "Bot Field First" << true;
    QTest::newRow("interlaced, odd code") << 1 << 7 << "Bot Field First" << true;
}

void DialogTest::fieldOrderIsGreyedOutForProgressivePictures() {
    QFETCH(int, interlace);
    QFETCH(int, fieldOrder);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    AVCEncoderSettings record = sampleRecord();
    record.interlace_mode = interlace;
    record.field_order = fieldOrder;
    Run run(kQuietStart, record);
    QCOMPARE(run.combo("fieldOrderList")->currentText(), shown);
    QCOMPARE(run.combo("fieldOrderList")->isEnabled(), enabled);
}

void DialogTest::fixedIFramesTravelBothWays() {
    AVCEncoderSettings record = sampleRecord();
    // Starts at 1 so that both directions are seen: the record ticks the box, then the click
    // clears it and must write 0 back.
    record.fixed_i_position = 1;
    Run run(kQuietStart, record);
    QCheckBox* fixedI = run.widget<QCheckBox>("fixedICheck");
    QVERIFY(fixedI->isChecked());
    fixedI->click();
    QCOMPARE(run.accepted().fixed_i_position, 0);
}

// Each number key, as the key table names it, against the record field behind it and the widget showing it.
void DialogTest::everyNumberKeyReachesItsFieldAndIsShown_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    struct Row {
        const char* key;
        QVariant value;
        const char* widget;
        std::size_t offset;
        int stored;
    };
    // The elements are 32-bit values, so element 3 of an array lies 12 bytes after its start.
    constexpr auto element = [](std::size_t array, int index) { return array + std::size_t(index) * 4; };
    // Most rows expect the value itself in the field, with true stored as 1. "B Between" is the
    // exception among the numbers: 1 B-frame is stored as a reordering delay of 2.
    const Row rows[] = {
        {"Horizontal Size", 352, "widthSpin", offsetof(AVCEncoderSettings, def_horizontal_size), 352},
        {"Vertical Size", 288, "heightSpin", offsetof(AVCEncoderSettings, def_vertical_size), 288},
        {"Pixel X", 16, "pixelXSpin", offsetof(AVCEncoderSettings, sar_width), 16},
        {"Pixel Y", 11, "pixelYSpin", offsetof(AVCEncoderSettings, sar_height), 11},
        {"Target Bitrate", 4000000, "targetRateSpin", offsetof(AVCEncoderSettings, bit_rate), 4000000},
        {"Max Bitrate", 9000000, "maxRateSpin", offsetof(AVCEncoderSettings, max_bit_rate), 9000000},
        {"Bitrate Buffer", 900000, "bitrateBufferSpin", offsetof(AVCEncoderSettings, bit_rate_buffer_size),
         900000},
        // Shown by a button group, which the page tests cover.
        {"Units", 1, nullptr, offsetof(AVCEncoderSettings, vbv_buffer_units), 1},
        {"VBV Initial", 70, "vbvInitialSpin", offsetof(AVCEncoderSettings, vbv_buffer_fullness), 70},
        {"VBV Target", 80, "vbvTargetSpin", offsetof(AVCEncoderSettings, vbv_buffer_fullness_trg), 80},
        {"I Size", 1001, "iSizeSpin", element(offsetof(AVCEncoderSettings, max_frame_size), 0), 1001},
        {"P Size", 1002, "pSizeSpin", element(offsetof(AVCEncoderSettings, max_frame_size), 1), 1002},
        {"B Size", 1003, "bSizeSpin", element(offsetof(AVCEncoderSettings, max_frame_size), 2), 1003},
        {"Br Size", 1004, "brSizeSpin", element(offsetof(AVCEncoderSettings, max_frame_size), 3), 1004},
        {"I Quantizer", 21, "quantISpin", offsetof(AVCEncoderSettings, quant_pI), 21},
        {"P Quantizer", 23, "quantPSpin", offsetof(AVCEncoderSettings, quant_pP), 23},
        {"B Quantizer", 25, "quantBSpin", offsetof(AVCEncoderSettings, quant_pB), 25},
        {"Max Quantizer", 51, "maxQuantSpin", offsetof(AVCEncoderSettings, max_quant), 51},
        {"Min Quantizer", 4, "minQuantSpin", offsetof(AVCEncoderSettings, min_quant), 4},
        {"HRD", true, "hrdCheck", offsetof(AVCEncoderSettings, hrd_maintain), 1},
        {"Scene Detection", true, "sceneDetectCheck", offsetof(AVCEncoderSettings, vcsd_mode), 1},
        {"Interval I", 48, "iFrameIntervalSpin", offsetof(AVCEncoderSettings, idr_interval), 48},
        {"Force I", 7, "iFrameForceSpin", offsetof(AVCEncoderSettings, min_idr_interval), 7},
        {"IDR Marker", 5, "idrSpin", offsetof(AVCEncoderSettings, idr_frequency), 5},
        {"Adaptive B", true, "adaptiveBCheck", offsetof(AVCEncoderSettings, adaptive_b_frames), 1},
        {"Piramyd B", true, "piramydBCheck", offsetof(AVCEncoderSettings, b_slice_pyramid), 1},
        {"B Between", 1, "bBetweenIPSpin", offsetof(AVCEncoderSettings, reordering_delay), 2},
        {"Reference B", true, "bAsReferenceCheck", offsetof(AVCEncoderSettings, b_slice_reference), 1},
        {"Num Reference", 3, "refFramesSpin", offsetof(AVCEncoderSettings, num_reference_frames), 3},
        {"Motion Search", 40, "searchRangeSpin", offsetof(AVCEncoderSettings, search_range), 40},
        {"Weighted P", true, "weightedPCheck", offsetof(AVCEncoderSettings, me_weighted_p_mode), 1},
        {"Fast Reference", true, "fastRefCheck", offsetof(AVCEncoderSettings, fast_multi_ref_me), 1},
        {"Fast Subblock", true, "fastSubCheck", offsetof(AVCEncoderSettings, fast_sub_block_me), 1},
        {"Fast Intra", true, "fastIntraCheck", offsetof(AVCEncoderSettings, enable_fast_intra_decisions), 1},
        {"Fast Inter", true, "fastInterCheck", offsetof(AVCEncoderSettings, enable_fast_inter_decisions), 1},
        {"Simple RD", true, "simpleRDCheck", offsetof(AVCEncoderSettings, fast_rd_optimization), 1},
        {"Hadamard", true, "hadamardCheck", offsetof(AVCEncoderSettings, use_hadamard_transform), 1},
        {"Brightness", -30, "brightnessSlider",
         element(offsetof(AVCEncoderSettings, adaptive_quant_strength), 0), -30},
        {"Contrast", 40, "contrastSlider", element(offsetof(AVCEncoderSettings, adaptive_quant_strength), 1),
         40},
        {"Complexity", 50, "complexitySlider",
         element(offsetof(AVCEncoderSettings, adaptive_quant_strength), 2), 50},
        {"Deblocking", true, "deblockingCheck", offsetof(AVCEncoderSettings, use_deblocking_filter), 1},
        {"Slices", 2, "slicesSpin", offsetof(AVCEncoderSettings, slice_arg), 2},
        {"Threads", 5, "threadsSpin", offsetof(AVCEncoderSettings, num_threads), 5},
    };
    // A null widget name becomes an empty string, which tells the test to skip the display check
    // for that row.
    for (const Row& row : rows)
        QTest::newRow(row.key) << QString::fromLatin1(row.key) << row.value << QString::fromLatin1(row.widget)
                               << int(row.offset) << row.stored;
}

void DialogTest::everyNumberKeyReachesItsFieldAndIsShown() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, widget);
    QFETCH(int, offset);
    QFETCH(int, stored);
    Run run(kQuietStart);
    ConfigState state;
    state.insert(key, value);
    // Sent through the dialog's own signal, so the state takes the same way as one from a page,
    // without depending on which widget produces the key.
    emit run.dialog->stateChanged(state);

    if (!widget.isEmpty()) {
        QWidget* shown = run.widget<QWidget>(widget.toLatin1().constData());
        const int shownValue = value.toInt();
        // The cast gives null for a widget of another kind, so spin boxes are tried first, then
        // sliders, and what remains must be a check box. A true value has become 1 in toInt by
        // then.
        if (const auto* spin = qobject_cast<QSpinBox*>(shown))
            QCOMPARE(spin->value(), shownValue);
        else if (const auto* slider = qobject_cast<QSlider*>(shown))
            QCOMPARE(slider->value(), shownValue);
        else
            QCOMPARE(qobject_cast<QCheckBox*>(shown)->isChecked(), shownValue != 0);
    }

    const AVCEncoderSettings result = run.accepted();
    int32_t field = 0;
    // Read by offset from the record handed to the host, so the row also proves that the value
    // survives the check and OK.
    std::memcpy(&field, reinterpret_cast<const char*>(&result) + offset, sizeof field);
    QCOMPARE(field, stored);
}

// States as a page or the preset controls send them, for the rules no single widget reaches.
void DialogTest::receivedStatesFollowTheirRules_data() {
    // Unknown texts fall into two groups. A rate or pulldown that is not listed keeps the record's
    // value, 24 and 5 here, whereas an unknown chroma format becomes 2 and an unknown profile,
    // level, field order or preset becomes 0.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("expected");
    QTest::newRow("29.97 is exact") << QStringList({"Frame Rate"}) << QVariantList({"29.97"}) << "frame_rate"
                                    << 30000.0 / 1001.0;
    QTest::newRow("unknown rate") << QStringList({"Frame Rate"}) << QVariantList({"31.5"}) << "frame_rate"
                                  << 24.0;
    QTest::newRow("empty rate") << QStringList({"Frame Rate"}) << QVariantList({""}) << "frame_rate" << 24.0;
    QTest::newRow("unknown chroma") << QStringList({"Chroma Format"}) << QVariantList({"4:1:1"})
                                    << "chroma_format" << 2.0;
    QTest::newRow("unknown pulldown")
        << QStringList({"Pulldown"}) << QVariantList({"9:9"}) << "video_pulldown_flag" << 5.0;
    QTest::newRow("unknown profile") << QStringList({"Profile"}) << QVariantList({"Ultra"}) << "profile_id"
                                     << 0.0;
    QTest::newRow("level 4.1") << QStringList({"Level"}) << QVariantList({"4.1"}) << "level_id" << 41.0;
    QTest::newRow("unknown level") << QStringList({"Level"}) << QVariantList({"6.2"}) << "level_id" << 0.0;
    QTest::newRow("bottom field") << QStringList({"Field Order"}) << QVariantList({"Bot Field First"})
                                  << "field_order" << 1.0;
    QTest::newRow("unknown field order")
        << QStringList({"Field Order"}) << QVariantList({"Bottom"}) << "field_order" << 0.0;
    QTest::newRow("bool") << QStringList({"Hadamard"}) << QVariantList({true}) << "use_hadamard_transform"
                          << 1.0;
    // With both keys present the restore takes effect: the result is 8, the id of H264_BD, and not
    // 6 for H264_DVD.
    QTest::newRow("restore wins") << QStringList({"Restore Preset", "Video Type"})
                                  << QVariantList({"H264_BD", "H264_DVD"}) << "video_type" << 8.0;
    QTest::newRow("unknown preset") << QStringList({"Video Type"}) << QVariantList({"H264_NONE"})
                                    << "video_type" << 0.0;
    // A state that names a preset applies nothing else: the 9 sent for the threads is dropped and
    // the preset's own 3 stands.
    QTest::newRow("preset only") << QStringList({"Video Type", "Threads"}) << QVariantList({"H264_BD", 9})
                                 << "num_threads" << double(TEST_ENCODER_PRESET_THREADS);
}

void DialogTest::receivedStatesFollowTheirRules() {
    QFETCH(QStringList, keys);
    QFETCH(QVariantList, values);
    QFETCH(QString, field);
    QFETCH(double, expected);
    AVCEncoderSettings record = sampleRecord();
    // The starting values differ from what a fallback to a default code would give, so the rows
    // that expect "unchanged" can be told from those that expect a reset.
    record.frame_rate = 24.0;
    record.video_pulldown_flag = 5;
    Run run(kQuietStart, record);
    ConfigState state;
    for (qsizetype i = 0; i < keys.size(); ++i)
        state.insert(keys[i], values[i]);
    emit run.dialog->stateChanged(state);
    const AVCEncoderSettings result = run.accepted();
    // Every field is widened to double, so that one column type serves for the frame rate and for
    // the integer codes.
    const std::map<QString, double> fields{
        {"frame_rate", result.frame_rate},
        {"chroma_format", result.chroma_format},
        {"video_pulldown_flag", result.video_pulldown_flag},
        {"profile_id", result.profile_id},
        {"level_id", result.level_id},
        {"field_order", result.field_order},
        {"use_hadamard_transform", result.use_hadamard_transform},
        {"video_type", result.video_type},
        {"num_threads", result.num_threads},
    };
    // QCOMPARE allows doubles a relative difference of about 1e-12, still fine enough to tell
    // 29.97 from 30000/1001. A misspelt field name in a row throws from at().
    QCOMPARE(fields.at(field), expected);
}

// The slice rule belongs to edits; a preset's defaults stand as the library wrote them.
void DialogTest::presetKeepsTheSliceSettingsOfItsDefaults() {
    Run run(kQuietStart);
    // Set after the Run is built, so it affects the preset chosen next and not the record the
    // dialog started with.
    encoder().defaultsWithoutSlices = 1;
    QVERIFY(chooseItem(run.combo("presetList"), "H264_BD"));
    const AVCEncoderSettings result = run.accepted();
    // A slice count of 0 must stay 0 here; after an ordinary edit the same count would have been
    // raised to 1.
    QCOMPARE(result.slice_arg, 0);
    QCOMPARE(result.slice_mode, 0);
}

void DialogTest::checkMessagesAndColours_data() {
    // Without the colour flag, warnings and errors appear in the information colour, so the rows
    // differ only in the colours they expect.
    QTest::addColumn<uint>("colourFlag");
    QTest::addColumn<QColor>("warning");
    QTest::addColumn<QColor>("error");
    QTest::newRow("coloured") << uint(QV_AVC_DLG_MESSAGE_COLOURS) << kWarning << kError;
    QTest::newRow("plain") << 0u << kInformation << kInformation;
}

void DialogTest::checkMessagesAndColours() {
    QFETCH(uint, colourFlag);
    QFETCH(QColor, warning);
    QFETCH(QColor, error);
    Run run(kQuietStart | colourFlag);
    setMessages("w", "e <b>not bold</b>", "");
    // Any edit runs a check, and the check prints the messages set just above. The number itself
    // does not matter, as long as it differs from the 3 shown before.
    run.spin("threadsSpin")->setValue(2);
    const QList<Paragraph> shown = paragraphs(run.log());
    // Warnings, errors and informations each take at least one paragraph, in this order. The
    // information text is empty here and still accounts for the third.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].text, QString("w"));
    QCOMPARE(shown[0].colour, warning);
    QCOMPARE(shown[1].text, QString("e <b>not bold</b>")); // messages are never read as markup
    QCOMPARE(shown[1].colour, error);
    QCOMPARE(shown[2].text, QString());
    QCOMPARE(shown[2].colour, kInformation);

    setMessages("", "", "");
    run.spin("threadsSpin")->setValue(3);
    // Three empty paragraphs are joined by two line breaks, so a check without messages clears the
    // old texts but keeps the layout.
    QCOMPARE(run.log()->toPlainText(), QString("\n\n"));
}

// The views of the information window hear of a changed report once, of an unchanged one not at all, and
// the rewrites pile up no undo history.
void DialogTest::rewriteIsOneChangeAndKeepsNoHistory() {
    Run run(kQuietStart | QV_AVC_DLG_MESSAGE_COLOURS);
    setMessages("w1\nw2", "e", "i");
    QTextDocument* document = run.log()->document();
    // contentsChange is emitted for each modification of the document, so a rewrite done in
    // several steps would count more than once.
    QSignalSpy changes(document, &QTextDocument::contentsChange);
    // The preset's value is 3, so 2, 3 and 4 are three real changes with a check each. Their
    // messages are identical, and just the first check may touch the log.
    for (int threads = 2; threads <= 4; ++threads)
        run.spin("threadsSpin")->setValue(threads);
    QCOMPARE(changes.size(), 1);
    setMessages("w1\nw2", "e", "i2");
    run.spin("threadsSpin")->setValue(5);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(document->availableUndoSteps(), 0);
    QCOMPARE(run.log()->toPlainText(), QString("w1\nw2\ne\ni2"));
}

// An edit's record is on screen before the check; what the check changes in it is shown after it.
void DialogTest::aRecordTheCheckCorrectsIsShown() {
    Run run(kQuietStart);
    // From now on each check writes 6 into the record, so the 2 typed below is replaced while the
    // edit is still being handled.
    encoder().checkSetsThreads = 6;
    run.spin("threadsSpin")->setValue(2);
    QCOMPARE(run.spin("threadsSpin")->value(), 6);
    QCOMPARE(run.accepted().num_threads, 6);
}

void DialogTest::constructorCheckDependsOnFlags_data() {
    // The check at construction needs the file-button flag and the absence of the skip flag; the
    // last row lacks the first of these. The text "\nbad\n" is an empty warning paragraph, the
    // error, and an empty information paragraph.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("shown");
    QTest::newRow("checked at once, plain colours") << uint(kBothTabs | QV_AVC_DLG_LOAD_SAVE) << "\nbad\n";
    QTest::newRow("first check skipped") << kQuietStart << "";
    QTest::newRow("no file buttons") << kBothTabs << "";
}

void DialogTest::constructorCheckDependsOnFlags() {
    QFETCH(uint, flags);
    QFETCH(QString, shown);
    setMessages("", "bad", "");
    // Verdict and message have to be in place before the Run is built, since the check under test
    // happens in the constructor. A failing verdict there does not keep the dialog from opening.
    encoder().verdict = 1;
    Run run(flags);
    QCOMPARE(run.log()->toPlainText(), shown);
    for (const Paragraph& paragraph : paragraphs(run.log()))
        if (!paragraph.text.isEmpty())
            QCOMPARE(paragraph.colour, kInformation);
}

// A VBV fullness above the percentage range is clamped by the bitrate page while the record is first shown;
// the change it sends back is written, but runs no check of its own then. The constructor's own check shows
// the record before that, unsuppressed, so there the clamp's pass is checked as well.
void DialogTest::firstDisplayRunsNoCheck_data() {
    // With the first check skipped, the clamp's pass adds none either and the count stays 0.
    // Otherwise the constructor's check and the one caused by the clamp make 2.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("checks");
    QTest::newRow("first check skipped") << kQuietStart << 0;
    QTest::newRow("checked at once") << uint(kBothTabs | QV_AVC_DLG_LOAD_SAVE) << 2;
}

void DialogTest::firstDisplayRunsNoCheck() {
    QFETCH(uint, flags);
    QFETCH(int, checks);
    AVCEncoderSettings record = sampleRecord();
    // In units of 0 the fullness is shown as a percentage with an upper end of 100, so 500 must
    // come back as 100 both on screen and in the record.
    record.vbv_buffer_units = 0;
    record.vbv_buffer_fullness = 500;
    Run run(flags, record);
    // Compared before accepted() is called, because the click on OK runs a check of its own and
    // would raise the count.
    QCOMPARE(encoder().checkCalls, checks);
    QCOMPARE(run.spin("vbvInitialSpin")->value(), 100);
    QCOMPARE(run.accepted().vbv_buffer_fullness, 100);
}

void DialogTest::withoutRecordTheFormStaysAsBuilt() {
    // Without a record the flags have no effect on the form: three tabs appear although two were
    // asked for, and the banner stays although its hide flag is set.
    ScriptedDialog dialog(nullptr, kQuietStart | QV_AVC_DLG_HIDE_BANNER);
    dialog.show();
    QCOMPARE(tabTexts(findWidget<QTabWidget>(&dialog, "tabWidget")),
             QStringList({"Basic Settings", "Advanced Video Settings", "Miscellaneous"}));
    QVERIFY(findWidget<QWidget>(&dialog, "bannerFrame")->isVisible());
    QComboBox* presets = findWidget<QComboBox>(&dialog, "presetList");
    QCOMPARE(presets->count(), 27);
    QVERIFY(chooseItem(presets, "H264_BD"));
    // With no record to fill, a chosen preset must not reach the encoder library, and OK closes
    // the dialog with nothing to refuse.
    QCOMPARE(encoder().defaultsCalls, 0);
    QTest::mouseClick(findWidget<QPushButton>(&dialog, "buttonOk"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void DialogTest::okIsRefusedWhileTheCheckFails() {
    const AVCEncoderSettings original = sampleRecord();
    Run run(kQuietStart, original);
    run.spin("threadsSpin")->setValue(5);
    // The verdict changes after the edit, whose own check still passed. OK must therefore ask the
    // library again and cannot rely on the earlier result.
    encoder().verdict = 1;
    setMessages("", "threads", "");
    run.clickOk();
    QVERIFY(run.dialog->isVisible());
    // A refused OK must leave the host's record untouched, including the edit to 5 threads that
    // waits in the dialog.
    QVERIFY(sameBytes(run.host, original));
    QVERIFY(run.log()->toPlainText().contains("threads"));
    encoder().verdict = 0;
    // The edit was not lost by the refusal: once the check passes, the same dialog hands over the
    // 5.
    QCOMPARE(run.accepted().num_threads, 5);
}

void DialogTest::leavingWithoutOkKeepsTheHostRecord_data() {
    // The three ways a user can leave without accepting; each must end with the result Rejected.
    QTest::addColumn<int>("way");
    QTest::newRow("cancel") << 0;
    QTest::newRow("escape") << 1;
    QTest::newRow("close") << 2;
}

void DialogTest::leavingWithoutOkKeepsTheHostRecord() {
    QFETCH(int, way);
    const AVCEncoderSettings original = sampleRecord();
    Run run(kQuietStart, original);
    // Two kinds of change are pending when the dialog is left, a single edit and a whole preset.
    // Neither may reach the host's record.
    run.spin("threadsSpin")->setValue(5);
    QVERIFY(chooseItem(run.combo("presetList"), "H264_BD"));
    if (way == 0)
        QTest::mouseClick(run.widget<QPushButton>("buttonCancel"), Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(run.dialog.get(), Qt::Key_Escape);
    else
        run.dialog->close();
    QCOMPARE(run.dialog->result(), int(QDialog::Rejected));
    QVERIFY(!run.dialog->isVisible());
    QVERIFY(sameBytes(run.host, original));
}

void DialogTest::reservedBytesSurviveAnAcceptedRun() {
    AVCEncoderSettings original = sampleRecord();
    // A third reserved area gets its own pattern here, beside the two that sampleRecord marks.
    std::memset(original.reserved_272, 0x77, sizeof original.reserved_272);
    Run run(kQuietStart, original);
    run.spin("idrSpin")->setValue(9);
    const AVCEncoderSettings result = run.accepted();
    QCOMPARE(result.idr_frequency, 9);
    // The areas are compared one by one after an edit and an accepted check, so a failure names
    // the area that was changed.
    QCOMPARE(std::memcmp(result.reserved_140, original.reserved_140, sizeof original.reserved_140), 0);
    QCOMPARE(std::memcmp(result.reserved_272, original.reserved_272, sizeof original.reserved_272), 0);
    QCOMPARE(std::memcmp(result.reserved_6728, original.reserved_6728, sizeof original.reserved_6728), 0);
}

void DialogTest::droppedFiles() {
    QTemporaryDir folder;
    AVCEncoderSettings saved = sampleRecord();
    saved.num_threads = 6;
    const QString config = folder.filePath("drop.cfg");
    // encodeName turns the path into the bytes the file system uses, as the settings functions
    // take a plain C string.
    QCOMPARE(qv::settings::saveSettingsFile(&saved, QFile::encodeName(config).constData()), 0);
    writeText(folder.filePath("stream.ts"), "not a config file");
    writeText(folder.filePath("notes.txt"), "[AVC Settings]\nnum_threads = 2\n");

    Run run(kQuietStart);
    QWidget* tabs = run.widget<QWidget>("tabWidget");
    // The text file holds valid settings, but its suffix is not accepted, so it is refused while
    // dragging and there is no drop.
    QVERIFY(!dropFile(tabs, folder.filePath("notes.txt")));
    QVERIFY(dropFile(tabs, folder.filePath("stream.ts")));
    // The second file was taken as a drag, yet it holds no settings. The failed load has to leave
    // the record as it was, with the preset's 3 threads.
    QCOMPARE(run.spin("threadsSpin")->value(), TEST_ENCODER_PRESET_THREADS);
    const int checks = encoder().checkCalls;
    QVERIFY(dropFile(tabs, config));
    QCOMPARE(run.spin("threadsSpin")->value(), 6);
    // A successful drop runs one check, not one for the load and another for showing the new
    // record.
    QCOMPARE(encoder().checkCalls, checks + 1);
    // A drop does not move the open dialog's folder.
    run.dialog->slotLoadSettings();
    // The drop read a file in the temporary folder, but the file dialog still opens in its
    // starting folder.
    QCOMPARE(run.dialog->loadFolders, QStringList({"./"}));
}

void DialogTest::dropTargetTakesItsSuffixesInAnyCase_data() {
    // Two decisions are kept apart: whether the drag is taken, and whether the dropped file then
    // changes the record. DROP.CFG passes the first and not the second.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("loads");
    QTest::newRow("cfg") << "drop.cfg" << true << true;
    QTest::newRow("ini") << "drop.ini" << true << true;
    // Taken as a drag, but the load takes lower-case extensions only.
    QTest::newRow("upper-case cfg") << "DROP.CFG" << true << false;
    QTest::newRow("mixed-case ini") << "drop.Ini" << true << false;
    QTest::newRow("upper-case mpg") << "CLIP.MPG" << true << false;
    QTest::newRow("mpeg") << "clip.mpeg" << true << false;
    QTest::newRow("vob") << "VTS_01_1.Vob" << true << false;
    QTest::newRow("ifo") << "VIDEO_TS.IFO" << true << false;
    QTest::newRow("txt") << "drop.txt" << false << false;
    QTest::newRow("cfg inside the name") << "drop.cfg.bak" << false << false;
    QTest::newRow("no suffix") << "drop" << false << false;
}

// Every file here holds a valid config, so only the name decides.
void DialogTest::dropTargetTakesItsSuffixesInAnyCase() {
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    AVCEncoderSettings saved = sampleRecord();
    saved.num_threads = 6;
    const QString config = folder.filePath("written.cfg");
    QCOMPARE(qv::settings::saveSettingsFile(&saved, QFile::encodeName(config).constData()), 0);
    const QString path = folder.filePath(name);
    // The valid file is written under an accepted name and then copied to the name under test,
    // because a name such as drop.txt could not be counted on when saving.
    QVERIFY(QFile::copy(config, path));

    Run run(kQuietStart);
    QCOMPARE(dropFile(run.widget<QWidget>("tabWidget"), path), taken);
    // 6 is the value in the file, while the preset's 3 shows that nothing was loaded, either
    // because the drag was refused or because the load was.
    QCOMPARE(run.spin("threadsSpin")->value(), loads ? 6 : TEST_ENCODER_PRESET_THREADS);
}

void DialogTest::fileDialogsShowTheirCaptionsAndFilters() {
    Run run(kQuietStart);
    // No answers are scripted, so each call asks once, gets an empty name and stops there. What
    // remains to be compared is the captions and filters it asked with.
    run.dialog->slotLoadSettings();
    run.dialog->slotSaveSettings();
    QCOMPARE(run.dialog->loadCaptions, QStringList({"Load Config File..."}));
    QCOMPARE(
        run.dialog->loadFilters,
        QStringList({"Config Files (*.cfg *.ini);;MPEG Files (*.m2p *.m2t *.m2v *.m4p *.mp2 *.mp4 *.mpeg "
                     "*.mpg *.mpv *.mxf *.trp *.ts *.vob *.ifo)"}));
    QCOMPARE(run.dialog->saveCaptions, QStringList({"Save Config File..."}));
    QCOMPARE(run.dialog->saveFilters, QStringList({"Config Files (*.cfg *.ini)"}));

    // A URL that is no local file is refused while dragging.
    QMimeData data;
    data.setUrls({QUrl("http://example.org/remote.cfg")});
    // The event is built by hand since dropFile makes local-file URLs only.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(run.widget<QWidget>("tabWidget"), &enter);
    QVERIFY(!enter.isAccepted());
}

void DialogTest::loadingStartsFromZeroAndRemembersTheFolder() {
    QTemporaryDir folder;
    const QString config = folder.filePath("profile.cfg");
    // The file names a single setting, so everything the dialog started with must disappear: frame
    // rate, threads and even the marked reserved bytes.
    writeText(config, "[AVC Settings]\nprofile_id = 3\n");

    Run run(kQuietStart);
    run.dialog->loadAnswers = {config};
    QTest::mouseClick(run.widget<QPushButton>("buttonLoad"), Qt::LeftButton);
    QVERIFY(run.dialog->loadFilters.constFirst().startsWith("Config Files (*.cfg *.ini);;MPEG Files ("));
    AVCEncoderSettings expected{};
    expected.profile_id = 3;
    run.dialog->slotLoadSettings(); // no file chosen: nothing happens
    // The first question opens in the starting folder and the second in that of the file just
    // loaded. Cancelling the second question changes nothing in the record.
    QCOMPARE(run.dialog->loadFolders, QStringList({"./", QFileInfo(config).absolutePath()}));
    QCOMPARE(run.dialog->saveFolders, QStringList());
    QVERIFY(sameBytes(run.accepted(), expected));
}

// What the load read where the file may not say what its writer meant: warnings of the check's colour
// before the check's own, their fixed words translated and the file's text as it stands.
void DialogTest::loadingWarnsOfWhatTheFileDoesNotSay() {
    QTemporaryDir folder;
    const QString config = folder.filePath("edited.cfg");
    writeText(config,
              "[AVC Settings]\nprofle_id = 3\nbit_rate = 8,000,000\n[ AVC Settings ]\nlevel_id = 41\n");
    setMessages("check warning", "", "");
    const QString kFileWarnings[] = {
        "line 2: profle_id is not a setting; did you mean profile_id?",
        "line 3: bit_rate = 8,000,000 is read as 8",
        "line 4: [ AVC Settings ] is another section than [AVC Settings]; its keys are not read",
    };

    Run run(kQuietStart | QV_AVC_DLG_MESSAGE_COLOURS);
    run.dialog->loadAnswers = {config};
    run.dialog->slotLoadSettings();
    const QList<Paragraph> shown = paragraphs(run.log());
    const QStringList warnings = {kFileWarnings[0], kFileWarnings[1], kFileWarnings[2], "check warning"};
    // Three warnings of the file and one of the check fill four paragraphs; the two empty ones
    // after them make six.
    QCOMPARE(shown.size(), warnings.size() + 2); // an empty line each for the errors and informations
    for (int i = 0; i < warnings.size(); ++i) {
        QCOMPARE(shown[i].text, warnings[i]);
        QCOMPARE(shown[i].colour, kWarning);
    }
    AVCEncoderSettings expected{};
    // The one value that was read is 8, the part of the number before the comma. Neither the
    // misspelt profile nor the level from the other section may appear in the record.
    expected.bit_rate = 8;
    QVERIFY(sameBytes(run.accepted(), expected));

    // Any later check shows its own messages alone.
    Run edited(kQuietStart);
    edited.dialog->loadAnswers = {config};
    edited.dialog->slotLoadSettings();
    edited.spin("threadsSpin")->setValue(2);
    // The warnings of the file belong to the check made right after the load; this edit's check
    // replaces them.
    QCOMPARE(paragraphs(edited.log())[0].text, QString("check warning"));

    // A flood of them is cut short, and the check's own messages still show.
    QByteArray flood = "[AVC Settings]\n";
    for (int i = 0; i < 120; ++i)
        flood += "unknown_" + QByteArray::number(i) + " = 1\n";
    const QString flooded = folder.filePath("flooded.cfg");
    writeText(flooded, flood);
    Run cut(kQuietStart);
    cut.dialog->loadAnswers = {flooded};
    cut.dialog->slotLoadSettings();
    const QList<Paragraph> cutShown = paragraphs(cut.log());
    // 100 warnings of the file, the line about the other 20, the check's own warning, and two
    // empty paragraphs for errors and informations: 104.
    QCOMPARE(cutShown.size(), 100 + 2 + 2);
    QCOMPARE(cutShown[99].text, QString("line 101: unknown_99 is not a setting"));
    QCOMPARE(cutShown[100].text, QString("Not shown: 20 more of the file's warnings."));
    QCOMPARE(cutShown[101].text, QString("check warning"));

    MarkingTranslator translator("[de] ");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Run translated(kQuietStart);
    translated.dialog->loadAnswers = {config};
    translated.dialog->slotLoadSettings();
    // The line prefix and the message behind it are translated separately, so the mark appears
    // twice, while the words taken from the file keep their spelling.
    QCOMPARE(paragraphs(translated.log())[0].text,
             QString("[de] line 2: [de] profle_id is not a setting; did you mean profile_id?"));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void DialogTest::saveNamesGetTheIniSuffix_data() {
    // A name that ends in cfg or ini is kept as typed, in upper case too. Any other name gets .ini
    // added behind what is there, so name.txt becomes name.txt.ini and does not lose its own
    // ending.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare") << "name"
                          << "name.ini";
    QTest::newRow("upper-case cfg") << "NAME.CFG"
                                    << "NAME.CFG";
    QTest::newRow("txt") << "name.txt"
                         << "name.txt.ini";
    QTest::newRow("ini") << "name.ini"
                         << "name.ini";
}

void DialogTest::saveNamesGetTheIniSuffix() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir folder;
    Run run(kQuietStart);
    run.dialog->saveAnswers = {folder.filePath(chosen)};
    QTest::mouseClick(run.widget<QPushButton>("buttonSave"), Qt::LeftButton);
    // Listing the folder proves that one file was written under the expected name and that no
    // temporary file was left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({written}));
    QCOMPARE(run.dialog->saveFilters, QStringList({"Config Files (*.cfg *.ini)"}));
    QVERIFY(run.dialog->overwriteQuestions.isEmpty());
    QVERIFY(run.dialog->saveFailures.isEmpty());

    // The written file is read back with the settings loader, to show that the save produced more
    // than a file of the right name.
    AVCEncoderSettings reloaded{};
    QCOMPARE(
        qv::settings::loadSettingsFile(&reloaded, QFile::encodeName(folder.filePath(written)).constData()),
        written.endsWith(".CFG") ? 1 : 0); // the load takes lower-case extensions only
}

void DialogTest::overwriteQuestionCanStopTheSave() {
    QTemporaryDir folder;
    const QString target = folder.filePath("kept.cfg");
    writeText(target, "# mine\n");
    Run run(kQuietStart);
    // The first attempt answers "no", so the file must keep its content byte for byte.
    run.dialog->overwriteAnswer = false;
    run.dialog->saveAnswers = {target};
    run.dialog->slotSaveSettings();
    QCOMPARE(run.dialog->overwriteQuestions,
             QStringList({"File already exists.\nDo you want to overwrite it?"}));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("# mine\n"));
    // Closed here so that the same object can open the file again after the second save.
    file.close();

    run.dialog->overwriteAnswer = true;
    // The answer given before was taken out of the script by the first attempt, so the second one
    // needs its own.
    run.dialog->saveAnswers = {target};
    run.dialog->slotSaveSettings();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("num_threads"));
    // Only the save that went ahead moved the folder.
    QCOMPARE(run.dialog->saveFolders, QStringList({"./", "./"}));
    run.dialog->slotSaveSettings();
    // The third question has no scripted answer and is cancelled; it is asked only to see which
    // folder the dialog now starts from.
    QCOMPARE(run.dialog->saveFolders.last(), QFileInfo(target).absolutePath());
}

void DialogTest::failedSaveIsReported() {
    QTemporaryDir folder;
    // The folders in this path do not exist, so the file cannot be created. The save must neither
    // make them nor fail silently.
    const QString target = folder.filePath("missing/folder/out.cfg");
    Run run(kQuietStart);
    run.dialog->saveAnswers = {target};
    run.dialog->slotSaveSettings();
    QCOMPARE(run.dialog->saveFailures.size(), 1);
    QVERIFY(run.dialog->saveFailures.constFirst().contains(target));
    QVERIFY(!QFileInfo::exists(target));
}

void DialogTest::maximumHeightIs95PercentOfTheScreen() {
    Run run(kQuietStart);
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    // Multiplied before dividing, because 95 / 100 alone is 0 in integers. An available height of
    // 1080 gives 1026.
    QCOMPARE(run.dialog->maximumHeight(), available * 95 / 100);
    QCOMPARE(run.dialog->maximumWidth(), 400);
}

void DialogTest::skinKeysSwitchTheStyleSheet() {
    Run run(kQuietStart);
    const QString initial = skinSheets(*run.dialog);
    QVERIFY(!initial.isEmpty());
    QTest::keyClick(run.dialog.get(), Qt::Key_F6);
    const QString metal = skinSheets(*run.dialog);
    QVERIFY(metal != initial);
    QTest::keyClick(run.dialog.get(), Qt::Key_F5);
    // F5 must lead back to exactly the sheets the dialog was built with, so the initial skin and
    // the one behind F5 are the same.
    QCOMPARE(skinSheets(*run.dialog), initial);
    QVERIFY(run.widget<QWidget>("bannerFrame")->isVisible());
}

// F6 then F5 on the shown dialog: both tabs look as they did before, whichever tab was in front.
void DialogTest::skinRoundTripLooksAsBefore_data() {
    QTest::addColumn<int>("frontTab");
    QTest::newRow("basic tab in front") << 0;
    QTest::newRow("advanced tab in front") << 1;
}

void DialogTest::skinRoundTripLooksAsBefore() {
    QFETCH(int, frontTab);
    Run run(kQuietStart);
    auto* tabs = run.widget<QTabWidget>("tabWidget");
    // Brings each tab to the front and lets pending events run, so that layout and painting are
    // finished before the picture is taken. Afterwards the last tab is in front.
    const auto pictures = [&] {
        QList<QImage> shots;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            shots.append(run.dialog->grab().toImage());
        }
        return shots;
    };
    const QList<QImage> before = pictures();
    // Taking the pictures moved the tabs, so the one wanted in front is set again before the skin
    // changes.
    tabs->setCurrentIndex(frontTab);
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F5}) {
        QTest::keyClick(run.dialog.get(), key);
        QApplication::processEvents();
    }
    const QList<QImage> after = pictures();
    QCOMPARE(after.size(), 2);
    // The images are compared pixel by pixel. Sheets that are equal as text could still leave a
    // widget with a different size or font, which a comparison of texts would not show.
    for (int tab = 0; tab < after.size(); ++tab)
        QVERIFY2(after[tab] == before[tab], qPrintable(tabs->tabText(tab)));
}

// The filter only watches: a skin key or a taken drag still reaches its widget, and objects that are no
// widgets are passed by.
void DialogTest::eventFilterLetsEveryEventGoOn() {
    Run run(kQuietStart);
    AVCVideoEncoderDlg& dialog = *run.dialog;
    const QString initial = skinSheets(dialog);
    // The events are passed straight to the filter, as its return value is what counts here: true
    // would keep the event from its target.
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QObject plain;
    // A skin key sent to an object that is no widget, or to the log, changes nothing. Only the
    // same key aimed at the dialog itself switches the sheets.
    QVERIFY(!dialog.eventFilter(&plain, &f6));
    QCOMPARE(skinSheets(dialog), initial);
    QVERIFY(!dialog.eventFilter(run.widget<QWidget>("errorLog"), &f6));
    QCOMPARE(skinSheets(dialog), initial);
    QVERIFY(!dialog.eventFilter(&dialog, &f6));
    QVERIFY(skinSheets(dialog) != initial);
    QVERIFY(!dialog.eventFilter(&dialog, &f5));
    QCOMPARE(skinSheets(dialog), initial);

    QTemporaryDir folder;
    const QString path = folder.filePath("taken.cfg");
    writeText(path, "[AVC Settings]\nnum_threads = 2\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The filter returns false and still marks the event as accepted; the two answers are
    // independent, and the drag needs the second.
    QVERIFY(!dialog.eventFilter(run.widget<QWidget>("tabWidget"), &enter));
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!dialog.eventFilter(run.widget<QWidget>("tabWidget"), &drop));
    QVERIFY(drop.isAccepted());
    // The drop was handled inside the filter call, so the file's 2 threads are on screen as soon
    // as it returns.
    QCOMPARE(run.spin("threadsSpin")->value(), 2);
}

// Creates the application object that the widgets need and runs the slots of the class. The
// generated file included below is required because the class with Q_OBJECT is declared in this
// source and not in a header.
QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
