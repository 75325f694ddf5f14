// SPDX-License-Identifier: MIT
// The rules particular to single pages: keep aspect ratio, bit-rate ordering, mode visibility, units
// presentation with its clamping, slider value labels and the automatic thread count.

#include "PageTesting.h"

#include "pages/BitratePage.h"
#include "pages/MiscPage.h"
#include "pages/RateDistortionPage.h"
#include "pages/VideoFormatPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <climits>

using namespace qv::testing;

namespace {

// A page with given sizes, ratio keeping switched on and a ratio chosen. The sizes are handed over
// before the box is ticked, and all of this happens in the constructor, so a spy attached
// afterwards sees only the edit under test.
struct VideoFormatFixture {
    VideoFormatFixture(int width, int height, const QString& aspect) {
        page.fillLists();
        ConfigState sizes = basicState();
        sizes.insert("Horizontal Size", width, true);
        sizes.insert("Vertical Size", height, true);
        page.slotReceiveState(sizes);
        // click() toggles, so this relies on the box being off in a freshly built page.
        page.findChild<QCheckBox*>("aspectRatioCheck")->click();
        chooseItem(page.findChild<QComboBox*>("aspectRatioList"), aspect);
    }
    QSpinBox* spin(const char* name) { return page.findChild<QSpinBox*>(name); }

    VideoFormatPage page;
};

// Stands in for the dialog: takes every sent entry over and shows the whole state again at once.
struct EchoingDialog {
    // The connection is made before the first state is shown, so anything the page sent in answer
    // to that would be recorded too. The lambda holds a pointer to this object and the connection
    // lasts as long as the page, so the object must stay where it is, and the page must send
    // nothing after it is gone.
    explicit EchoingDialog(BitratePage& bitratePage, ConfigState initial) : page(bitratePage), held(initial) {
        QObject::connect(&page, &SectionPage::stateChanged, &page, [this](const ConfigState& change) {
            // Recorded before the state is shown again, because the page may send more while
            // taking it in. Appending afterwards would put such nested changes ahead of the one
            // that caused them.
            sent.append(change);
            for (auto it = change.entries().cbegin(); it != change.entries().cend(); ++it)
                held.insert(it.key(), it.value());
            // This runs inside the page's own emission. By the time the page carries on after its
            // signal, its widgets have already been filled from the dialog's state, including
            // values it has not yet had a chance to correct.
            page.slotReceiveState(held);
        });
        page.slotReceiveState(held);
    }

    BitratePage& page;
    // The full state as the dialog knows it. Each change overwrites only the keys it carries.
    ConfigState held;
    // The changes in the order they were emitted, one item for each signal, so a test can check
    // the sequence and not just the outcome.
    QList<ConfigState> sent;
};

// What a page sends for a single edit: one editable entry. Comparing whole states means that an
// extra key in a change fails the test as well.
ConfigState oneEntry(const QString& key, const QVariant& value) {
    ConfigState state;
    state.insert(key, value, true);
    return state;
}

} // namespace

// The pages are driven here without their containers, so a test whose page has lists calls
// fillLists() before showing a state. Otherwise the combo boxes would have no item to select for
// the text they receive.
class PageRulesTest : public QObject {
    Q_OBJECT
private slots:
    void keepAspectRatio_data();
    void keepAspectRatio();
    void aspectControlsFollowSizeLocks();
    void keyboardTracking_data();
    void keyboardTracking();
    void bitrateOrdering_data();
    void bitrateOrdering();
    void ratesTakeShortNotation_data();
    void ratesTakeShortNotation();
    void modeVisibility_data();
    void modeVisibility();
    void unitsPresentation_data();
    void unitsPresentation();
    void unitsToPercentClampsAndReportsEachBuffer();
    void unitsChangeWithinRangeConvertsNothing();
    void unitsLockGreysOnlyTheButtons();
    void sliderLabels_data();
    void sliderLabels();
    void threadsShowAuto();
};

// The last two columns differ only where the computed size falls outside the range of the
// companion's spin box: companion is the value sent, companionShown the value on display.
void PageRulesTest::keepAspectRatio_data() {
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("companion");
    QTest::addColumn<int>("companionShown");

    // The fixed ratios follow directly: 720 * 9 / 16 = 405, 720 * 3 / 4 = 540, and from the height
    // 480 * 4 / 3 = 640. The starting sizes play no part in these rows.
    QTest::newRow("16:9 width") << "16:9" << 352 << 288 << "widthSpin" << 720 << 405 << 405;
    QTest::newRow("4:3 width") << "4:3" << 352 << 288 << "widthSpin" << 720 << 540 << 540;
    QTest::newRow("4:3 height") << "4:3" << 352 << 288 << "heightSpin" << 480 << 640 << 640;
    // With "Custom" the companion comes back as it was, less what truncating a quotient takes off:
    // 480 becomes 479 and 352 becomes 351, while 288 stays 288 where the division comes out even.
    // Rounding instead of truncating would break the first two.
    QTest::newRow("custom truncates width") << "Custom" << 352 << 480 << "widthSpin" << 23 << 479 << 479;
    QTest::newRow("custom truncates height") << "Custom" << 352 << 288 << "heightSpin" << 69 << 351 << 351;
    QTest::newRow("custom exact quotient") << "Custom" << 100 << 288 << "widthSpin" << 352 << 288 << 288;
    // Same numbers as the first custom row, which pins that "1:1" does not force the two sizes to
    // be equal: a width of 23 gives 479, not 23.
    QTest::newRow("1:1 is custom") << "1:1" << 352 << 480 << "widthSpin" << 23 << 479 << 479;
    // 16 * 9 / 16 = 9 is sent as computed, but the height's spin box goes no lower than 16 and
    // shows that.
    QTest::newRow("16:9 below range") << "16:9" << 352 << 288 << "widthSpin" << 16 << 9 << 16;
}

void PageRulesTest::keepAspectRatio() {
    QFETCH(QString, aspect);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, edited);
    QFETCH(int, value);
    QFETCH(int, companion);
    QFETCH(int, companionShown);

    VideoFormatFixture fixture(width, height, aspect);
    const bool widthEdited = edited == "widthSpin";
    const QString editedKey = widthEdited ? "Horizontal Size" : "Vertical Size";
    const QString companionKey = widthEdited ? "Vertical Size" : "Horizontal Size";
    QSignalSpy spy(&fixture.page, &SectionPage::stateChanged);

    fixture.spin(qPrintable(edited))->setValue(value);

    // Both sizes have to travel in one signal. Sent one after the other, they would let the dialog
    // see a pair that does not keep the ratio.
    QCOMPARE(spy.count(), 1);
    const ConfigState sent = onlyState(spy);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.entry(editedKey), ConfigEntry(value, true));
    // The companion is compared with the computed value, and the spin box below with what its
    // range allows. In the 16:9 row below range these are 9 and 16.
    QCOMPARE(sent.entry(companionKey), ConfigEntry(companion, true));
    QCOMPARE(fixture.spin(widthEdited ? "heightSpin" : "widthSpin")->value(), companionShown);
}

// Keeping the ratio means changing both sizes, so a lock on one of them has to disable the box and
// the list as well. Here only the width is locked.
void PageRulesTest::aspectControlsFollowSizeLocks() {
    VideoFormatPage page;
    page.fillLists();
    ConfigState locked = basicState();
    locked.insert("Horizontal Size", 720, false);
    page.slotReceiveState(locked);
    QVERIFY(!page.findChild<QSpinBox*>("widthSpin")->isEnabled());
    QVERIFY(!page.findChild<QCheckBox*>("aspectRatioCheck")->isEnabled());
    QVERIFY(!page.findChild<QComboBox*>("aspectRatioList")->isEnabled());

    // With the lock gone from the next state, both controls have to come back.
    page.slotReceiveState(basicState());
    QVERIFY(page.findChild<QCheckBox*>("aspectRatioCheck")->isEnabled());
    QVERIFY(page.findChild<QComboBox*>("aspectRatioList")->isEnabled());
}

// Pixel X reports after each key, so "12" gives 1 and then 12. The width reports only once editing
// is finished; otherwise typing 1280 would send values passed on the way, such as 128.
void PageRulesTest::keyboardTracking_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QList<int>>("sent");

    QTest::newRow("pixel x per keystroke") << "pixelXSpin"
                                           << "12" << false << QList<int>{1, 12};
    QTest::newRow("width not while typing") << "widthSpin"
                                            << "1280" << false << QList<int>{};
    QTest::newRow("width when finished") << "widthSpin"
                                         << "1280" << true << QList<int>{1280};
}

void PageRulesTest::keyboardTracking() {
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(bool, finish);
    QFETCH(QList<int>, sent);

    VideoFormatPage page;
    page.fillLists();
    ConfigState state = basicState();
    // The start value is neither 1 nor 12, so both keystrokes are real changes and each has to be
    // reported.
    state.insert("Pixel X", 5, true);
    page.slotReceiveState(state);
    QSpinBox* spin = page.findChild<QSpinBox*>(widget);
    QSignalSpy spy(&page, &SectionPage::stateChanged);

    // With the old number selected, the first key replaces it. Without this the digits would be
    // added to the value already there.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    if (finish)
        QTest::keyClick(spin, Qt::Key_Return);

    QList<int> values;
    // One number is taken from each emission, so the comparison covers how many signals were sent
    // and in what order, not only the last value.
    for (const QList<QVariant>& emission : spy)
        values.append(emission.at(0).value<ConfigState>().entries().first().value.toInt());
    QCOMPARE(values, sent);
}

// The rule is that the target never exceeds the maximum, and the field just edited wins. Raising
// the target to 10000000 over a maximum of 6000 lifts the maximum to 10000000; lowering the
// maximum to 6000 brings the target down to 6000. Equal values are in order, so those rows expect
// one key only. The keys are listed in the state's own order, with "Max Bitrate" first whichever
// field was edited.
void PageRulesTest::bitrateOrdering_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("shownMaximum");

    QTest::newRow("target above maximum") << 6000 << 6000 << "targetRateSpin" << 10000000
                                          << QStringList{"Max Bitrate", "Target Bitrate"} << 10000000;
    QTest::newRow("maximum below target") << 10000000 << 10000000 << "maxRateSpin" << 6000
                                          << QStringList{"Max Bitrate", "Target Bitrate"} << 6000;
    QTest::newRow("target equal to maximum")
        << 6000 << 9000 << "targetRateSpin" << 9000 << QStringList{"Target Bitrate"} << 9000;
    QTest::newRow("maximum equal to target")
        << 6000 << 9000 << "maxRateSpin" << 6000 << QStringList{"Max Bitrate"} << 6000;
}

void PageRulesTest::bitrateOrdering() {
    QFETCH(int, target);
    QFETCH(int, maximum);
    QFETCH(QString, edited);
    QFETCH(int, value);
    QFETCH(QStringList, keys);
    QFETCH(int, shownMaximum);

    BitratePage page;
    page.fillLists();
    ConfigState state = basicState();
    state.insert("Target Bitrate", target, true);
    state.insert("Max Bitrate", maximum, true);
    page.slotReceiveState(state);
    QSignalSpy spy(&page, &SectionPage::stateChanged);

    page.findChild<QSpinBox*>(edited)->setValue(value);

    // When both rates move, they go out in a single signal, so the dialog is not handed a target
    // above its maximum in between.
    QCOMPARE(spy.count(), 1);
    const ConfigState sent = onlyState(spy);
    QCOMPARE(sent.keys(), keys);
    // The companion takes exactly the edited value, so one expected value serves for both keys.
    for (const QString& key : keys)
        QCOMPARE(sent.entry(key), ConfigEntry(value, true));
    QCOMPARE(page.findChild<QSpinBox*>("maxRateSpin")->value(), shownMaximum);
    // The rule is checked on the widgets too, since the state sent could be right while the
    // display lags behind.
    QVERIFY(page.findChild<QSpinBox*>("targetRateSpin")->value() <= shownMaximum);
}

void PageRulesTest::ratesTakeShortNotation_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown"); // the value after Return; 7000 is the one it had before

    // The language decides what a comma means: "6,000k" in en_US is grouped and gives 6000000,
    // while "1,5M" in de_DE is a decimal and gives 1500000. A point is still taken as a decimal in
    // de_DE, so "2.5M" gives 2500000. "1.0000005M" would be 1000000.5, which is not whole, so the
    // field goes back to 7000. "3000M" would be 3000000000, more than an int holds, so the M is
    // refused and 3000 stays.
    const struct {
        const char* widget;
        const char* language;
        const char* typed;
        int shown;
    } rows[] = {
        {"targetRateSpin", "C", "30M", 30000000},
        {"maxRateSpin", "C", "8000k", 8000000},
        {"targetRateSpin", "C", "1.5M", 1500000},
        {"targetRateSpin", "en_US", "6,000k", 6000000},
        {"targetRateSpin", "C", "25000", 25000},
        {"targetRateSpin", "de_DE", "1,5M", 1500000},
        {"targetRateSpin", "de_DE", "2.5M", 2500000},
        {"bitrateBufferSpin", "C", "1.5M", 1500000},
        {"vbvInitialSpin", "C", "8192k", 8192000},
        {"targetRateSpin", "C", "1.0000005M", 7000}, // a fraction of a bit
        // The key that would make the text no value is refused as it is typed.
        {"targetRateSpin", "C", "3000M", 3000},
        {"targetRateSpin", "C", "8G", 8},
    };
    // The row name is put together from the three inputs, since the widget or the text alone
    // occurs in more than one row.
    for (const auto& row : rows)
        QTest::addRow("%s %s %s", row.widget, row.language, row.typed)
            << row.widget << row.language << row.typed << row.shown;
}

// Typed into the page's own spin boxes, as the command line's set takes them.
void PageRulesTest::ratesTakeShortNotation() {
    QFETCH(QString, widget);
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, shown);

    BitratePage page;
    page.fillLists();
    ConfigState state = basicState();
    // In bits the VBV fields go up to 80000000, so 8192000 fits. In percent they would stop at 100
    // and could not take the typed values.
    state.insert("Units", 1, true); // the buffers counted in bits
    page.slotReceiveState(state);
    QSpinBox* spin = page.findChild<QSpinBox*>(widget);
    // The language is set before the typing because it governs how the text is read. The value
    // 7000 is set before the spy is attached, so that change is not counted.
    spin->setLocale(QLocale(language));
    spin->setValue(7000);
    QSignalSpy spy(&page, &SectionPage::stateChanged);

    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);

    QCOMPARE(spin->value(), shown);
    // One signal for the finished value and none while typing: "30M" passes through 3 and 30 on
    // its way. A text that falls back to 7000 changes nothing, so nothing may be sent.
    QCOMPARE(spy.count(), shown == 7000 ? 0 : 1);
}

// HRD is given as a number or a bool, and true has to count as 1. Only the value 1 brings up the
// buffer, and in the variable mode the maximum rate too; HRD 2 leaves the same rows visible as 0.
// The constant quantizer hides the frame sizes while the average quantizer keeps them. An unknown
// mode leaves the frame sizes alone among these rows.
void PageRulesTest::modeVisibility_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QVariant>("hrd");
    // Shown rows: target rate, maximum rate, bitrate buffer, quantizers, frame sizes.
    QTest::addColumn<QList<bool>>("shown");

    QTest::newRow("CBR") << "Constant Bitrate" << QVariant(0) << QList<bool>{true, false, false, false, true};
    QTest::newRow("CBR with HRD") << "Constant Bitrate" << QVariant(1)
                                  << QList<bool>{true, false, true, false, true};
    QTest::newRow("VBR") << "Variable Bitrate" << QVariant(0) << QList<bool>{true, false, false, false, true};
    QTest::newRow("VBR with HRD") << "Variable Bitrate" << QVariant(true)
                                  << QList<bool>{true, true, true, false, true};
    QTest::newRow("VBR with HRD 2") << "Variable Bitrate" << QVariant(2)
                                    << QList<bool>{true, false, false, false, true};
    QTest::newRow("constant quantizer") << "Const. Quality - Constant Quantizer" << QVariant(1)
                                        << QList<bool>{false, false, false, true, false};
    QTest::newRow("average quantizer") << "Const. Quality - Average Quantizer" << QVariant(1)
                                       << QList<bool>{false, false, false, true, true};
    QTest::newRow("unknown mode") << "Bogus" << QVariant(1) << QList<bool>{false, false, false, false, true};
}

void PageRulesTest::modeVisibility() {
    QFETCH(QString, mode);
    QFETCH(QVariant, hrd);
    QFETCH(QList<bool>, shown);

    BitratePage page;
    page.fillLists();
    ConfigState state = basicState();
    state.insert("Bitrate Mode", mode, true);
    state.insert("HRD", hrd, true);
    page.slotReceiveState(state);

    // The groups stand in the order of the flags in the shown column, so index row fits both
    // lists. Each group names labels and fields together, because a label left behind without its
    // field would be a fault in the form.
    const QList<QStringList> rows{
        {"targetRateLabel", "targetRateSpin"},
        {"maxRateLabel", "maxRateSpin"},
        {"bitrateBufferLabel", "bitrateBufferSpin"},
        {"quantILabel", "quantISpin", "quantPLabel", "quantPSpin", "quantBLabel", "quantBSpin",
         "maxQuantLabel", "maxQuantSpin", "minQuantLabel", "minQuantSpin"},
        {"iSizeLabel", "iSizeSpin", "pSizeLabel", "pSizeSpin", "bSizeLabel", "bSizeSpin", "brSizeLabel",
         "brSizeSpin"},
    };
    for (qsizetype row = 0; row < rows.size(); ++row)
        for (const QString& name : rows[row])
            QVERIFY2(page.findChild<QWidget*>(name)->isVisibleTo(&page) == shown[row], qPrintable(name));
    // The HRD box and the initial VBV level do not depend on the mode, so they are expected in
    // each row.
    QVERIFY(page.findChild<QWidget*>("hrdCheck")->isVisibleTo(&page));
    QVERIFY(page.findChild<QWidget*>("vbvInitialSpin")->isVisibleTo(&page));
    // Any value other than 0 ticks the box, so HRD 2 is shown as ticked although it does not bring
    // up the extra rows.
    QCOMPARE(page.findChild<QCheckBox*>("hrdCheck")->isChecked(), hrd.toInt() != 0);
}

// The limits and steps of the bitrate buffer match across units: 10000000 bytes are 80000000 bits,
// and a step of 1024 bytes is 8192 bits. Only the VBV fields change to percent or 90 kHz. For a
// number that names no unit, the labels drop their brackets, the limit is the largest int, the
// step is 1 and no button is ticked.
void PageRulesTest::unitsPresentation_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("checked");

    QTest::newRow("bytes and percent")
        << 0 << QStringList{"Bitrate buffer [bytes]", "VBV buffer initial [%]", "VBV buffer target [%]"}
        << QList<int>{10000000, 100, 100} << QList<int>{1024, 1, 1} << "units1Radio";
    QTest::newRow("bits") << 1
                          << QStringList{"Bitrate buffer [bits]", "VBV buffer initial [bits]",
                                         "VBV buffer target [bits]"}
                          << QList<int>{80000000, 80000000, 80000000} << QList<int>{8192, 8192, 8192}
                          << "units2Radio";
    QTest::newRow("90 kHz") << 2
                            << QStringList{"Bitrate buffer [bits]", "VBV buffer initial [90 kHz]",
                                           "VBV buffer target [90 kHz]"}
                            << QList<int>{80000000, 10000000, 10000000} << QList<int>{8192, 1, 1}
                            << "units3Radio";
    QTest::newRow("no such units") << 7
                                   << QStringList{"Bitrate buffer", "VBV buffer initial", "VBV buffer target"}
                                   << QList<int>{INT_MAX, INT_MAX, INT_MAX} << QList<int>{1, 1, 1}
                                   << QString();
}

void PageRulesTest::unitsPresentation() {
    QFETCH(int, units);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, maxima);
    QFETCH(QList<int>, steps);
    QFETCH(QString, checked);

    BitratePage page;
    page.fillLists();
    ConfigState state = basicState();
    state.insert("Units", 1, true);
    // Bits are shown first, so the labels, limits and steps have to be replaced and not merely set
    // once. It also leaves units2Radio ticked before the unknown unit arrives.
    page.slotReceiveState(state);
    state.insert("Units", units, true);
    // The value 50 fits under the smallest limit in the table, the 100 of the percent row, so
    // clamping does not come into this test.
    state.insert("Bitrate Buffer", 50, true);
    state.insert("VBV Initial", 50, true);
    state.insert("VBV Target", 50, true);
    page.slotReceiveState(state);

    const QStringList labelNames{"bitrateBufferLabel", "vbvInitialLabel", "vbvTargetLabel"};
    const QStringList spinNames{"bitrateBufferSpin", "vbvInitialSpin", "vbvTargetSpin"};
    for (qsizetype i = 0; i < 3; ++i) {
        QCOMPARE(page.findChild<QLabel*>(labelNames[i])->text(), labels[i]);
        QCOMPARE(page.findChild<QSpinBox*>(spinNames[i])->maximum(), maxima[i]);
        QCOMPARE(page.findChild<QSpinBox*>(spinNames[i])->singleStep(), steps[i]);
    }
    // Radio buttons in a group normally keep one of them ticked, so clearing them takes more than
    // leaving the others alone. In the row without known units, the tick left by the first state
    // must be gone.
    for (const char* name : {"units1Radio", "units2Radio", "units3Radio"})
        QCOMPARE(page.findChild<QRadioButton*>(name)->isChecked(), checked == name);
}

// Changing the units clamps the numbers to the new limits and does not convert them. The buffer
// goes from 80000000 to 10000000, and both VBV values end at 100, the one that was 5000000 just
// like the one that was 80000000.
void PageRulesTest::unitsToPercentClampsAndReportsEachBuffer() {
    BitratePage page;
    page.fillLists();
    ConfigState initial = basicState();
    initial.insert("Units", 1, true);
    initial.insert("Bitrate Buffer", 80000000, true);
    initial.insert("VBV Initial", 80000000, true);
    initial.insert("VBV Target", 5000000, true);
    // The echo is what makes this case hard: after the units are sent, the dialog shows its old,
    // too large values again before the buffers have been reported. Each correction still has to
    // reach it, and only once.
    EchoingDialog dialog(page, initial);

    page.findChild<QRadioButton*>("units1Radio")->click();

    // The units go first, then each buffer in a signal of its own. The order is part of the check,
    // since whole lists are compared.
    const QList<ConfigState> expected{oneEntry("Units", 0), oneEntry("Bitrate Buffer", 10000000),
                                      oneEntry("VBV Initial", 100), oneEntry("VBV Target", 100)};
    QCOMPARE(dialog.sent, expected);
    QCOMPARE(page.findChild<QSpinBox*>("vbvInitialSpin")->value(), 100);
    QCOMPARE(page.findChild<QSpinBox*>("bitrateBufferSpin")->value(), 10000000);
}

void PageRulesTest::unitsChangeWithinRangeConvertsNothing() {
    BitratePage page;
    page.fillLists();
    ConfigState initial = basicState();
    // 8192 lies within both limits, 80000000 in bits and 10000000 in 90 kHz, and so do the other
    // buffers from basicState(). With nothing to clamp, only the units may be sent.
    initial.insert("VBV Initial", 8192, true);
    EchoingDialog dialog(page, initial);

    page.findChild<QRadioButton*>("units3Radio")->click();
    // A click on the button already ticked is reported as well, so the same entry is expected
    // twice. The second click must not touch the buffers either.
    page.findChild<QRadioButton*>("units3Radio")->click();

    QCOMPARE(dialog.sent, (QList<ConfigState>{oneEntry("Units", 2), oneEntry("Units", 2)}));
    QCOMPARE(page.findChild<QSpinBox*>("vbvInitialSpin")->value(), 8192);
}

void PageRulesTest::unitsLockGreysOnlyTheButtons() {
    BitratePage page;
    page.fillLists();
    ConfigState state = basicState();
    state.insert("Units", 1, false);
    page.slotReceiveState(state);
    for (const char* name : {"units1Radio", "units2Radio", "units3Radio"})
        QVERIFY(!page.findChild<QRadioButton*>(name)->isEnabled());
    // Disabling the box would disable the widgets inside it too, so the lock has to be put on the
    // buttons one by one.
    QVERIFY(page.findChild<QGroupBox*>("groupBox")->isEnabled());
}

// Zero is the one position with a text added to its number. A value beyond the range is clamped
// before the label is written, so 150 reads "100". An invalid variant stands for an entry missing
// from the state, which has to look the same as zero.
void PageRulesTest::sliderLabels_data() {
    QTest::addColumn<QVariant>("received");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");

    QTest::newRow("zero") << QVariant(0) << 0 << "0 (not used)";
    QTest::newRow("negative") << QVariant(-20) << -20 << "-20";
    QTest::newRow("positive") << QVariant(40) << 40 << "40";
    QTest::newRow("clamped") << QVariant(150) << 100 << "100";
    QTest::newRow("missing") << QVariant() << 0 << "0 (not used)";
}

void PageRulesTest::sliderLabels() {
    QFETCH(QVariant, received);
    QFETCH(int, position);
    QFETCH(QString, label);

    RateDistortionPage page;
    // The placeholder from the form is still there before any state arrives, so the texts compared
    // below can only come from showing one.
    QCOMPARE(page.findChild<QLabel*>("contrastLabel")->text(), "TextLabel");
    ConfigState state = advancedState();
    // Puts the slider at 60 and locks it first. The rows ending at 0 then have to move it back and
    // write the label again, and the lock has to be lifted by the second state.
    state.insert("Contrast", 60, false);
    page.slotReceiveState(state);
    ConfigState shown = advancedState();
    if (received.isValid())
        shown.insert("Contrast", received, true);
    else
        shown = ConfigState();
    page.slotReceiveState(shown);

    QCOMPARE(page.findChild<QSlider*>("contrastSlider")->value(), position);
    QCOMPARE(page.findChild<QLabel*>("contrastLabel")->text(), label);
    // A missing entry counts as unlocked, just like the entries sent with true.
    QVERIFY(page.findChild<QSlider*>("contrastSlider")->isEnabled());
}

// "Auto" is only how the spin box displays 0. The state keeps the number, so stepping up and down
// again has to send 1 and then 0, never the text.
void PageRulesTest::threadsShowAuto() {
    MiscPage page;
    page.fillLists();
    page.slotReceiveState(advancedState());
    auto* threads = page.findChild<QSpinBox*>("threadsSpin");
    QCOMPARE(threads->text(), "Auto");
    QSignalSpy spy(&page, &SectionPage::stateChanged);

    threads->stepUp();
    threads->stepDown();

    // The count is checked before the single emissions are read, because at() must not be called
    // with an index past the end.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<ConfigState>(), oneEntry("Threads", 1));
    QCOMPARE(spy.at(1).at(0).value<ConfigState>(), oneEntry("Threads", 0));
    QCOMPARE(threads->text(), "Auto");
}

QTEST_MAIN(PageRulesTest)
#include "page_rules_test.moc"
