// SPDX-License-Identifier: MIT
// The behaviour every section page shares: one-entry states from user edits, silence while showing,
// defaults for missing keys and greyed widgets for disabled entries, all over the pages' setting rows,
// which hold every editing widget and give each its tooltip.

#include "PageTesting.h"

#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "pages/BitratePage.h"
#include "pages/GOPStructurePage.h"
#include "pages/MiscPage.h"
#include "pages/MotionEstimationPage.h"
#include "pages/RateDistortionPage.h"
#include "pages/SettingTips.h"
#include "pages/VideoFormatPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace qv::testing;

namespace {

// Checks both directions of the mapping between the widgets of six section pages and their
// configuration keys. States go in through showState, which casts to the concrete class before
// calling the slot and passes over a page of another type without an error. Edits come out as
// stateChanged signals, caught by a QSignalSpy. One table of widgets, keys and values feeds both
// the edit test and the receive test, while the page-wide tests loop over the pages' bound
// settings. Those loops are as complete as the rows are, which everyEditingWidgetHasARow checks.
// Each test builds its own pages, so nothing carries over between rows.
void showState(SectionPage* page, const ConfigState& state) {
    if (auto* videoFormat = qobject_cast<VideoFormatPage*>(page))
        videoFormat->slotReceiveState(state);
    else if (auto* bitrate = qobject_cast<BitratePage*>(page))
        bitrate->slotReceiveState(state);
    else if (auto* gop = qobject_cast<GOPStructurePage*>(page))
        gop->slotReceiveState(state);
    else if (auto* motion = qobject_cast<MotionEstimationPage*>(page))
        motion->slotReceiveState(state);
    else if (auto* rateDistortion = qobject_cast<RateDistortionPage*>(page))
        rateDistortion->slotReceiveState(state);
    else if (auto* misc = qobject_cast<MiscPage*>(page))
        misc->slotReceiveState(state);
}

// These names fill the page column of the page-wide tests and are also compared with className(),
// so they must match the classes letter for letter. A page added here needs a branch in showState
// too: without one no state would reach it, and showingIsSilent would pass without testing
// anything.
const QStringList kPageClasses{"VideoFormatPage",      "BitratePage",        "GOPStructurePage",
                               "MotionEstimationPage", "RateDistortionPage", "MiscPage"};

// The page's own controls: no row binds them, so they keep their own values whatever arrives.
bool isOwnControl(const QWidget* widget) {
    return widget->objectName() == "aspectRatioCheck" || widget->objectName() == "aspectRatioList";
}

// Every widget of the page a user edits a value with, found by its kind.
QList<QWidget*> widgetsOfEditingKinds(const SectionPage* page) {
    QList<QWidget*> widgets;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Check boxes and radio buttons are named separately instead of through QAbstractButton,
        // so push buttons do not count as editing widgets. A page that starts using another kind
        // of input needs it added here, or everyEditingWidgetHasARow will not notice that it lacks
        // a row.
        const bool editing = qobject_cast<QComboBox*>(widget) || qobject_cast<QSpinBox*>(widget) ||
                             qobject_cast<QSlider*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                             qobject_cast<QRadioButton*>(widget);
        if (editing)
            widgets.append(widget);
    }
    return widgets;
}

// The widgets a bound setting is edited with: its widget, or the buttons of its group.
QList<QWidget*> widgetsOf(const SectionPage::BoundSetting& setting) {
    // A QButtonGroup is a QObject but not a QWidget: it has no tooltip or greyed look of its own,
    // so callers get its buttons instead.
    if (auto* group = qobject_cast<QButtonGroup*>(setting.widget)) {
        const QList<QAbstractButton*> buttons = group->buttons();
        // A list of QAbstractButton pointers does not convert to a list of QWidget pointers, so
        // the result is built from the iterator range, which converts element by element.
        return {buttons.cbegin(), buttons.cend()};
    }
    return {qobject_cast<QWidget*>(setting.widget)};
}

// The widgets of the page's rows, in row order.
QList<QWidget*> editingWidgets(const SectionPage* page) {
    QList<QWidget*> widgets;
    for (const SectionPage::BoundSetting& setting : page->boundSettings())
        widgets += widgetsOf(setting);
    return widgets;
}

// Sorting makes two lists comparable whatever order they were gathered in. Duplicates stay, so a
// widget bound by two rows gives a longer list and fails the comparison instead of vanishing as it
// would in a set.
QStringList sortedNames(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets)
        names.append(widget->objectName());
    names.sort();
    return names;
}

// Copies each entry with its value unchanged and replaces just the enabled flag, so a test can
// grey the widgets without also changing what they show.
ConfigState withEnabled(const ConfigState& state, bool enabled) {
    ConfigState result;
    for (auto it = state.entries().cbegin(); it != state.entries().cend(); ++it)
        result.insert(it.key(), it.value().value, enabled);
    return result;
}

} // namespace

// Qt Test runs the private slots as tests and calls the function of the same name ending in _data
// first to fill the table; the test then runs once per row. The _data slots that merely call
// another one let several tests share a table.
class SectionPatternTest : public QObject {
    Q_OBJECT
private slots:
    void userEditSendsOneEntry_data();
    void userEditSendsOneEntry();
    void receivedEntryReachesItsWidget_data() { userEditSendsOneEntry_data(); }
    void receivedEntryReachesItsWidget();
    void showingIsSilent_data();
    void showingIsSilent();
    void missingKeysShowDefaults_data() { showingIsSilent_data(); }
    void missingKeysShowDefaults();
    void disabledEntriesGreyWidgets_data() { showingIsSilent_data(); }
    void disabledEntriesGreyWidgets();
    void everyEditingWidgetHasARow_data() { showingIsSilent_data(); }
    void everyEditingWidgetHasARow();
    void rowsGiveWidgetsAndLabelsTheirTips();
    void slotCalledWithoutSenderUsesEmptyKey();
    void metaObjectNamesFollowTheClasses();
};

// The input column is what the user does and the value column is what the entry must hold. They
// differ for buttons, which are clicked and so have an empty input. A number must differ from what
// a fresh page shows, because setValue with the current value emits no signal, and must lie within
// the widget's range, because setValue clamps it.
void SectionPatternTest::userEditSendsOneEntry_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("frame rate") << "VideoFormatPage"
                                << "framerateList" << QVariant("29.97") << "Frame Rate" << QVariant("29.97");
    QTest::newRow("width, aspect off") << "VideoFormatPage"
                                       << "widthSpin" << QVariant(720) << "Horizontal Size" << QVariant(720);
    QTest::newRow("pixel x") << "VideoFormatPage"
                             << "pixelXSpin" << QVariant(4) << "Pixel X" << QVariant(4);
    QTest::newRow("field order") << "VideoFormatPage"
                                 << "fieldOrderList" << QVariant("Bot Field First") << "Field Order"
                                 << QVariant("Bot Field First");
    QTest::newRow("luma depth") << "VideoFormatPage"
                                << "bitdepthLList" << QVariant("10 bits") << "Bit-depth Luma"
                                << QVariant("10 bits");
    QTest::newRow("chroma depth") << "VideoFormatPage"
                                  << "bitdepthCList" << QVariant("10 bits") << "Bit-depth Chroma"
                                  << QVariant("10 bits");
    QTest::newRow("bitrate mode") << "BitratePage"
                                  << "bitrateModeList" << QVariant("Variable Bitrate") << "Bitrate Mode"
                                  << QVariant("Variable Bitrate");
    QTest::newRow("vbv initial") << "BitratePage"
                                 << "vbvInitialSpin" << QVariant(400) << "VBV Initial" << QVariant(400);
    QTest::newRow("vbv target") << "BitratePage"
                                << "vbvTargetSpin" << QVariant(500) << "VBV Target" << QVariant(500);
    // A click toggles the box, so expecting true also relies on the box being off on a fresh page.
    QTest::newRow("hrd") << "BitratePage"
                         << "hrdCheck" << QVariant() << "HRD" << QVariant(true);
    // The entry holds the button's position counted from zero, not its label: units1Radio gives 0,
    // units2Radio gives 1 and units3Radio gives 2.
    QTest::newRow("units button") << "BitratePage"
                                  << "units2Radio" << QVariant() << "Units" << QVariant(1);
    QTest::newRow("br size") << "BitratePage"
                             << "brSizeSpin" << QVariant(9000) << "Br Size" << QVariant(9000);
    QTest::newRow("min quantizer") << "BitratePage"
                                   << "minQuantSpin" << QVariant(10) << "Min Quantizer" << QVariant(10);
    QTest::newRow("adaptive b") << "GOPStructurePage"
                                << "adaptiveBCheck" << QVariant() << "Adaptive B" << QVariant(true);
    QTest::newRow("fixed i") << "GOPStructurePage"
                             << "fixedICheck" << QVariant() << "Fixed I" << QVariant(true);
    QTest::newRow("b between") << "GOPStructurePage"
                               << "bBetweenIPSpin" << QVariant(3) << "B Between" << QVariant(3);
    QTest::newRow("macroblock search")
        << "MotionEstimationPage"
        << "macroSearchList" << QVariant("8 x 8") << "Macroblock Search" << QVariant("8 x 8");
    // Qt emits currentIndexChanged only when the index moves, but activated also when the user
    // picks the item already shown. This row expects one entry for such a pick as well.
    QTest::newRow("current item chosen again")
        << "MotionEstimationPage"
        << "subSearchList" << QVariant("Full") << "Subpixel Search" << QVariant("Full");
    QTest::newRow("search range") << "MotionEstimationPage"
                                  << "searchRangeSpin" << QVariant(16) << "Motion Search" << QVariant(16);
    QTest::newRow("hadamard") << "RateDistortionPage"
                              << "hadamardCheck" << QVariant() << "Hadamard" << QVariant(true);
    QTest::newRow("complexity slider") << "RateDistortionPage"
                                       << "complexitySlider" << QVariant(40) << "Complexity" << QVariant(40);
    QTest::newRow("entropy") << "MiscPage"
                             << "entropyList" << QVariant("CABAC") << "Entropy" << QVariant("CABAC");
    QTest::newRow("slices") << "MiscPage"
                            << "slicesSpin" << QVariant(12) << "Slices" << QVariant(12);
    QTest::newRow("threads") << "MiscPage"
                             << "threadsSpin" << QVariant(3) << "Threads" << QVariant(3);
    // The rest of the widget-to-key maps, one row per key.
    const struct {
        const char* page;
        const char* widget;
        // Left as {} for buttons, which makes an invalid QVariant; the test clicks those and does
        // not read the input.
        QVariant input;
        const char* key;
        QVariant value;
    } keys[] = {
        {"VideoFormatPage", "heightSpin", 480, "Vertical Size", 480},
        {"VideoFormatPage", "pixelYSpin", 11, "Pixel Y", 11},
        {"VideoFormatPage", "interlaceList", "MBAFF", "Interlace", "MBAFF"},
        {"VideoFormatPage", "pulldownList", "3:2 P", "Pulldown", "3:2 P"},
        {"VideoFormatPage", "chromaList", "4:4:4", "Chroma Format", "4:4:4"},
        {"BitratePage", "targetRateSpin", 5000, "Target Bitrate", 5000},
        {"BitratePage", "maxRateSpin", 7000, "Max Bitrate", 7000},
        {"BitratePage", "bitrateBufferSpin", 300, "Bitrate Buffer", 300},
        {"BitratePage", "iSizeSpin", 100, "I Size", 100},
        {"BitratePage", "pSizeSpin", 200, "P Size", 200},
        {"BitratePage", "bSizeSpin", 300, "B Size", 300},
        {"BitratePage", "quantISpin", 20, "I Quantizer", 20},
        {"BitratePage", "quantPSpin", 21, "P Quantizer", 21},
        {"BitratePage", "quantBSpin", 22, "B Quantizer", 22},
        {"BitratePage", "maxQuantSpin", 50, "Max Quantizer", 50},
        {"BitratePage", "units1Radio", {}, "Units", 0},
        {"BitratePage", "units3Radio", {}, "Units", 2},
        {"GOPStructurePage", "sceneDetectCheck", {}, "Scene Detection", true},
        {"GOPStructurePage", "iFrameIntervalSpin", 250, "Interval I", 250},
        {"GOPStructurePage", "iFrameForceSpin", 5, "Force I", 5},
        {"GOPStructurePage", "idrSpin", 4, "IDR Marker", 4},
        {"GOPStructurePage", "piramydBCheck", {}, "Piramyd B", true},
        {"GOPStructurePage", "bAsReferenceCheck", {}, "Reference B", true},
        {"MotionEstimationPage", "subSearchList", "Half", "Subpixel Search", "Half"},
        {"MotionEstimationPage", "refFramesSpin", 4, "Num Reference", 4},
        {"MotionEstimationPage", "weightedPCheck", {}, "Weighted P", true},
        {"MotionEstimationPage", "fastRefCheck", {}, "Fast Reference", true},
        {"MotionEstimationPage", "fastSubCheck", {}, "Fast Subblock", true},
        {"RateDistortionPage", "fastIntraCheck", {}, "Fast Intra", true},
        {"RateDistortionPage", "fastInterCheck", {}, "Fast Inter", true},
        {"RateDistortionPage", "simpleRDCheck", {}, "Simple RD", true},
        {"RateDistortionPage", "brightnessSlider", -40, "Brightness", -40},
        {"RateDistortionPage", "contrastSlider", 60, "Contrast", 60},
        {"MiscPage", "deblockingCheck", {}, "Deblocking", true},
    };
    // The row's tag joins page and widget, as in "BitratePage units3Radio", so a failure names the
    // widget, and the three buttons sharing the key "Units" still get distinct tags.
    for (const auto& row : keys)
        QTest::addRow("%s %s", row.page, row.widget)
            << row.page << row.widget << row.input << row.key << row.value;
}

void SectionPatternTest::userEditSendsOneEntry() {
    QFETCH(QString, page);
    QFETCH(QString, widget);
    QFETCH(QVariant, input);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    const auto sectionPage = makeSectionPage(page);
    QWidget* edited = sectionPage->findChild<QWidget*>(widget);
    QVERIFY(edited);
    // The spy is attached after the page is built, so signals sent while the page sets itself up
    // are not counted as the edit's.
    QSignalSpy spy(sectionPage.get(), &SectionPage::stateChanged);

    // Tries the widget kinds in turn and takes what is left for a button. A table row naming any
    // other kind of widget would end in a null pointer here, so a new kind needs its own branch.
    if (auto* combo = qobject_cast<QComboBox*>(edited))
        chooseItem(combo, input.toString());
    else if (auto* spin = qobject_cast<QSpinBox*>(edited))
        spin->setValue(input.toInt());
    else if (auto* slider = qobject_cast<QSlider*>(edited))
        slider->setValue(input.toInt());
    else
        qobject_cast<QAbstractButton*>(edited)->click();

    // The count comes first, so an edit that sends nothing or sends twice fails here, before the
    // state is taken out of the spy.
    QCOMPARE(spy.count(), 1);
    const ConfigState sent = onlyState(spy);
    // Comparing the whole key list, not just looking the key up, catches a page that sends its
    // other settings along with the edited one.
    QCOMPARE(sent.keys(), QStringList{key});
    QCOMPARE(sent.entry(key), ConfigEntry(value, true));
}

// The same maps read the other way: an entry under the key shows in its widget.
void SectionPatternTest::receivedEntryReachesItsWidget() {
    QFETCH(QString, page);
    QFETCH(QString, widget);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    const auto sectionPage = makeSectionPage(page);
    QWidget* shown = sectionPage->findChild<QWidget*>(widget);
    // Without the key first (check boxes off, no units button on), then with it.
    const ConfigState full = fullState();
    // Copies all entries except the tested one. Were the key left in, the widget might already
    // show the expected value and the second state would prove nothing.
    ConfigState without;
    for (auto it = full.entries().cbegin(); it != full.entries().cend(); ++it)
        if (it.key() != key)
            without.insert(it.key(), it.value());
    // For a "Units" row 7 matches none of the positions 0 to 2, so no button is on beforehand.
    // With units1Radio the state goes from 7 to 0, and the button can be checked only because of
    // the second state. Rows for other keys get the valid position 1.
    without.insert("Units", key == "Units" ? 7 : 1, true);
    showState(sectionPage.get(), without);
    // The second state differs from the first in the tested key alone, so what the widget then
    // shows comes from that entry.
    ConfigState state = without;
    state.insert(key, value, true);
    showState(sectionPage.get(), state);

    // Buttons are compared with true instead of the value column, since a units row holds a
    // position there: value 2 must leave units3Radio checked.
    if (auto* combo = qobject_cast<QComboBox*>(shown))
        QCOMPARE(combo->currentText(), value.toString());
    else if (auto* spin = qobject_cast<QSpinBox*>(shown))
        QCOMPARE(spin->value(), value.toInt());
    else if (auto* slider = qobject_cast<QSlider*>(shown))
        QCOMPARE(slider->value(), value.toInt());
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(shown)->isChecked(), true);
}

void SectionPatternTest::showingIsSilent_data() {
    QTest::addColumn<QString>("page");
    for (const QString& name : kPageClasses)
        QTest::newRow(qPrintable(name)) << name;
}

// Shows two states in a row, because widgets that already hold the shown values would emit nothing
// anyway. The second state has to move them, and setting a widget from code emits its change
// signals just as an edit does, so the page must keep those from becoming a stateChanged.
void SectionPatternTest::showingIsSilent() {
    QFETCH(QString, page);
    const auto sectionPage = makeSectionPage(page);
    QSignalSpy spy(sectionPage.get(), &SectionPage::stateChanged);

    showState(sectionPage.get(), fullState());
    ConfigState changed = fullState();
    // Adding 8 makes each number differ from the one just shown. These keys belong to five of the
    // pages; MiscPage gets its changes from "Deblocking" and "Entropy" below.
    for (const char* key : {"Horizontal Size", "Target Bitrate", "Interval I", "Motion Search", "Contrast"})
        changed.insert(key, changed.value(key).toInt() + 8, true);
    // Flips the value and disables the entry at once, so both a toggled box and a newly greyed
    // widget have to stay silent.
    for (const char* key : {"HRD", "Adaptive B", "Weighted P", "Hadamard", "Deblocking"})
        changed.insert(key, !changed.value(key).toBool(), false);
    changed.insert("Entropy", "CAVLC", true);
    changed.insert("Bitrate Mode", "Constant Bitrate", true);
    showState(sectionPage.get(), changed);

    QCOMPARE(spy.count(), 0);
}

void SectionPatternTest::missingKeysShowDefaults() {
    QFETCH(QString, page);
    const auto sectionPage = makeSectionPage(page);
    // Fills and greys the widgets first. On a fresh page the empty state would have nothing to
    // undo, and the checks below could pass without the page resetting anything.
    showState(sectionPage.get(), withEnabled(fullState(), false));
    showState(sectionPage.get(), ConfigState());

    for (QWidget* widget : editingWidgets(sectionPage.get())) {
        // Kept in a variable because QVERIFY2 takes a plain character pointer, which must stay
        // valid while the message is used.
        const QByteArray name = widget->objectName().toLatin1();
        QVERIFY2(widget->isEnabled(), name);
        // A missing key leaves a combo box with no item chosen and a spin box at the value nearest
        // zero in its range: with a minimum of 1, qBound(1, 0, maximum) gives 1. Sliders must
        // reach exactly 0, so their ranges have to include it. Radio buttons are checked just for
        // being enabled.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            QVERIFY2(combo->currentIndex() == -1, name);
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            QVERIFY2(spin->value() == qBound(spin->minimum(), 0, spin->maximum()), name);
        else if (auto* slider = qobject_cast<QSlider*>(widget))
            QVERIFY2(slider->value() == 0, name);
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            QVERIFY2(!check->isChecked(), name);
    }
}

void SectionPatternTest::disabledEntriesGreyWidgets() {
    QFETCH(QString, page);
    const auto sectionPage = makeSectionPage(page);
    // Relies on fullState holding the key of each row on the page: a missing key leaves its widget
    // enabled, as missingKeysShowDefaults requires, and would fail the loop below.
    showState(sectionPage.get(), withEnabled(fullState(), false));
    // isEnabled() is also false when a parent widget is disabled, so this loop alone would accept
    // a page that greyed the whole units box. That is why the box is checked separately.
    for (QWidget* widget : editingWidgets(sectionPage.get()))
        QVERIFY2(!widget->isEnabled(), widget->objectName().toLatin1());
    // The units box itself stays enabled; only its buttons follow the entry.
    if (auto* unitsBox = sectionPage->findChild<QGroupBox*>("groupBox"); unitsBox && page == "BitratePage")
        QVERIFY(unitsBox->isEnabled());

    // Shows enabled entries on the same page to prove that greying is undone by the next state and
    // does not stick.
    showState(sectionPage.get(), fullState());
    for (QWidget* widget : editingWidgets(sectionPage.get()))
        QVERIFY2(widget->isEnabled(), widget->objectName().toLatin1());
}

// The rows the tests above run over are all the page has: no editing widget is left out of them.
void SectionPatternTest::everyEditingWidgetHasARow() {
    QFETCH(QString, page);
    const auto sectionPage = makeSectionPage(page);
    QList<QWidget*> found = widgetsOfEditingKinds(sectionPage.get());
    // The page's own controls are taken out of the found widgets but not out of the rows, so
    // binding one of them to a row makes the lists differ and fails the test.
    found.removeIf(isOwnControl);
    QCOMPARE(sortedNames(editingWidgets(sectionPage.get())), sortedNames(found));
}

// Each row's widget (each button of a group) and every label naming it carry its key's tooltip, and the
// tooltip table explains no key that neither a row nor a page's own control stands for.
void SectionPatternTest::rowsGiveWidgetsAndLabelsTheirTips() {
    BasicPage basic;
    AdvancedPage advanced;
    // findChildren searches below an object and does not return the object itself, so
    // AdvancedPage, which is a section page with rows of its own, is appended separately.
    QList<SectionPage*> pages = basic.findChildren<SectionPage*>() + advanced.findChildren<SectionPage*>();
    pages.append(&advanced);
    // No row holds these two controls, so their keys are paired by hand. The widget names must
    // stay in step with isOwnControl.
    const std::pair<const char*, const char*> ownControls[] = {{"aspectRatioCheck", "Keep Aspect Ratio"},
                                                               {"aspectRatioList", "Aspect Ratio"}};
    QStringList explained;
    for (const auto& [name, key] : ownControls) {
        QCOMPARE(basic.findChild<QWidget*>(name)->toolTip(), qv::pages::settingTip(key));
        explained.append(key);
    }
    for (const SectionPage* page : pages) {
        for (const SectionPage::BoundSetting& setting : page->boundSettings()) {
            const QString tip = qv::pages::settingTip(setting.key);
            // Checked before the comparisons, because a widget without a tooltip would equal an
            // empty tip and pass.
            QVERIFY2(!tip.isEmpty(), qPrintable(setting.key));
            for (const QWidget* widget : widgetsOf(setting)) {
                QCOMPARE(widget->toolTip(), tip);
                // A label counts as naming a widget when that widget is its buddy; labels without
                // a buddy are not checked.
                for (const QLabel* label : page->findChildren<QLabel*>())
                    if (label->buddy() == widget)
                        QCOMPARE(label->toolTip(), tip);
            }
            // Added once per row, outside the widget loop, so the units group counts as one key
            // despite its several buttons.
            explained.append(setting.key);
        }
    }
    QStringList tipped = qv::pages::tippedKeys();
    tipped.sort();
    explained.sort();
    // Compares in both directions: a key in the table that nothing on the pages stands for fails,
    // and so does a row whose key tippedKeys does not list. Both lists are sorted since row order
    // and table order need not agree.
    QCOMPARE(explained, tipped);
}

void SectionPatternTest::slotCalledWithoutSenderUsesEmptyKey() {
    MiscPage page;
    QSignalSpy spy(&page, &SectionPage::stateChanged);
    // Called directly and not through a signal, so QObject::sender() is null inside the slot and
    // there is no widget to derive a key from. The page must still send one enabled entry with the
    // value 7.
    page.slotChangeSlices(7);
    QCOMPARE(onlyState(spy).entry(QString()), ConfigEntry(7, true));
}

void SectionPatternTest::metaObjectNamesFollowTheClasses() {
    for (const QString& name : kPageClasses) {
        const auto page = makeSectionPage(name);
        // className() gives the nearest class that has Q_OBJECT, so a page lacking the macro would
        // report its base class here.
        QCOMPARE(QString(page->metaObject()->className()), name);
        // The object name is the class name with an "I" in front, such as "IMiscPage".
        QCOMPARE(page->objectName(), "I" + name);
    }
}

// Supplies main(), which creates the application object the widgets need before running the tests.
// The .moc include after it is required because a class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(SectionPatternTest)
#include "section_pattern_test.moc"
