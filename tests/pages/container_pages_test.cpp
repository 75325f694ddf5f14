// SPDX-License-Identifier: MIT
// The two tab pages: forwarding of section edits, handing states on, profile and level lists, the extra
// frame-rate item and collapsible sections.

#include "PageTesting.h"

#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "pages/ToolBox.h"
#include "state/NameTables.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace qv::testing;

namespace {

// Both tabs are built for each test, even when it looks at one, so that a test can also check that
// the other stays quiet. They have no parent and go away with the struct at the end of the test.
struct Containers {
    Containers() {
        // Members are built before the constructor's body runs, so the page exists by now although
        // it is declared further down. Without this call the profile and level lists would have no
        // items to select.
        advanced.fillProfileLevelLists(qv::state::profileNameTable(), qv::state::levelNameTable());
    }
    BasicPage basic;
    AdvancedPage advanced;
};

// Reads the items from top to bottom, so comparing the result checks their order as well as their
// presence.
QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

// Each test builds its own Containers, so no shown state, added item or collapsed section carries
// over from one test to the next.
class ContainerPagesTest : public QObject {
    Q_OBJECT
private slots:
    void sectionEditsAreForwarded_data();
    void sectionEditsAreForwarded();
    void showingIsSilentAndReachesEverySection();
    void profileAndLevelListsInNameOrder();
    void profileLockGreysTheList();
    void extraFramerateItemAddedOnce();
    void collapsingHidesOnlyThatSection();
    void titlesBoldSectionsNormal();
};

// One row for each section page, two on the basic tab and four on the advanced one. The key is the
// state entry under which the container has to pass on an edit of the named widget.
void ContainerPagesTest::sectionEditsAreForwarded_data() {
    QTest::addColumn<bool>("basic");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("key");

    QTest::newRow("video format") << true << "pixelYSpin"
                                  << "Pixel Y";
    QTest::newRow("bitrate") << true << "iSizeSpin"
                             << "I Size";
    QTest::newRow("gop structure") << false << "iFrameForceSpin"
                                   << "Force I";
    QTest::newRow("motion estimation") << false << "refFramesSpin"
                                       << "Num Reference";
    QTest::newRow("rate distortion") << false << "brightnessSlider"
                                     << "Brightness";
    QTest::newRow("misc") << false << "slicesSpin"
                          << "Slices";
}

void ContainerPagesTest::sectionEditsAreForwarded() {
    QFETCH(bool, basic);
    QFETCH(QString, widget);
    QFETCH(QString, key);

    Containers containers;
    QSignalSpy basicSpy(&containers.basic, &BasicPage::stateChanged);
    QSignalSpy advancedSpy(&containers.advanced, &AdvancedPage::stateChanged);
    // The two page classes are different types, so one branch is cast to give the conditional
    // expression a common pointer type.
    QWidget* container = basic ? static_cast<QWidget*>(&containers.basic) : &containers.advanced;
    // The name alone does not tell which kind of widget it is. A spin box is no QAbstractSlider,
    // so the search gives null for it and the other branch is taken. The value 5 has to differ
    // from what the fresh widget holds, since setting an equal value emits nothing.
    auto* edited = container->findChild<QAbstractSlider*>(widget);
    if (edited)
        edited->setValue(5);
    else
        container->findChild<QSpinBox*>(widget)->setValue(5);

    // onlyState() also fails this line when an edit is forwarded twice, because it then hands back
    // an empty state.
    QCOMPARE(onlyState(basic ? basicSpy : advancedSpy).entry(key), ConfigEntry(5, true));
    // An edit on one tab must not come out of the other.
    QCOMPARE((basic ? advancedSpy : basicSpy).count(), 0);
}

// The spies are attached before the states are handed over, so a signal sent while the widgets are
// being filled is counted. If showing a state counted as editing it, the pages would answer each
// state from the dialog with a change of their own.
void ContainerPagesTest::showingIsSilentAndReachesEverySection() {
    Containers containers;
    QSignalSpy basicSpy(&containers.basic, &BasicPage::stateChanged);
    QSignalSpy advancedSpy(&containers.advanced, &AdvancedPage::stateChanged);

    containers.basic.slotReceiveState(basicState());
    containers.advanced.slotReceiveState(advancedState());

    QCOMPARE(basicSpy.count(), 0);
    QCOMPARE(advancedSpy.count(), 0);
    // These lines read at least one field from each of the six sections, and the profile list that
    // the container fills itself. A section left out when the state is handed on would still hold
    // its initial value.
    QCOMPARE(containers.basic.findChild<QSpinBox*>("widthSpin")->value(), 720);
    QCOMPARE(containers.basic.findChild<QComboBox*>("bitrateModeList")->currentText(), "Variable Bitrate");
    QCOMPARE(containers.advanced.findChild<QComboBox*>("profileList")->currentText(), "Main");
    QCOMPARE(containers.advanced.findChild<QSpinBox*>("iFrameIntervalSpin")->value(), 33);
    QCOMPARE(containers.advanced.findChild<QComboBox*>("subSearchList")->currentText(), "Quarter");
    QCOMPARE(containers.advanced.findChild<QSlider*>("complexitySlider")->value(), 40);
    QCOMPARE(containers.advanced.findChild<QComboBox*>("entropyList")->currentText(), "CABAC");
}

// Name order means text order, so "High10" stands before "High422" and "Main" comes last. It is
// not an order of capability.
void ContainerPagesTest::profileAndLevelListsInNameOrder() {
    Containers containers;
    auto* profiles = containers.advanced.findChild<QComboBox*>("profileList");
    QCOMPARE(itemsOf(profiles),
             (QStringList{"Baseline", "Extended", "High", "High10", "High422", "High444", "Main"}));
    auto* levels = containers.advanced.findChild<QComboBox*>("levelList");
    QCOMPARE(levels->itemText(0), "1.0");
    QCOMPARE(levels->itemText(levels->count() - 1), "5.1");

    ConfigState state = advancedState();
    state.insert("Profile", "High10", true);
    containers.advanced.slotReceiveState(state);
    // Counting from 0: Baseline, Extended, High, High10. Index 3 also shows that the whole name is
    // matched, since "High" at index 2 begins the same way.
    QCOMPARE(profiles->currentIndex(), 3);

    // Attached only now, so the state shown above cannot add to the count.
    QSignalSpy spy(&containers.advanced, &AdvancedPage::stateChanged);
    chooseItem(levels, "4.1");
    // A choice is sent as a change, not as a full state: "Level" alone, without the profile that
    // is on show.
    QCOMPARE(onlyState(spy), [] {
        ConfigState expected;
        expected.insert("Level", "4.1", true);
        return expected;
    }());
}

// A locked entry still shows its value; the lock only takes away the means to change it.
void ContainerPagesTest::profileLockGreysTheList() {
    Containers containers;
    ConfigState state = advancedState();
    state.insert("Profile", "High", false);
    containers.advanced.slotReceiveState(state);
    auto* profiles = containers.advanced.findChild<QComboBox*>("profileList");
    QCOMPARE(profiles->currentText(), "High");
    QVERIFY(!profiles->isEnabled());

    // The lock belongs to the state just received and does not stick: showing an unlocked one
    // enables the list again.
    containers.advanced.slotReceiveState(advancedState());
    QVERIFY(profiles->isEnabled());
}

// The list takes one extra rate at most. The first call adds "20" as the fifteenth item, and the
// second changes nothing.
void ContainerPagesTest::extraFramerateItemAddedOnce() {
    Containers containers;
    auto* rates = containers.basic.findChild<QComboBox*>("framerateList");
    QCOMPARE(rates->count(), 14);

    containers.basic.addFramerateItem("20");
    containers.basic.addFramerateItem("14.985");

    // Two calls take the count from 14 to 15, not to 16. The refused "14.985" is not in the list
    // at all, as the selection of -1 below confirms.
    QCOMPARE(rates->count(), 15);
    QCOMPARE(rates->itemText(14), "20");
    ConfigState state = basicState();
    state.insert("Frame Rate", "14.985", true);
    containers.basic.slotReceiveState(state);
    // A rate that the list lacks clears the selection, so the item of an earlier state is not left
    // standing as if it were current.
    QCOMPARE(rates->currentIndex(), -1);
    state.insert("Frame Rate", "20", true);
    containers.basic.slotReceiveState(state);
    // The built-in rates take indexes 0 to 13, so the added one is at 14.
    QCOMPARE(rates->currentIndex(), 14);
}

void ContainerPagesTest::collapsingHidesOnlyThatSection() {
    Containers containers;
    containers.advanced.resize(406, 716);
    // The page has to be really on screen: isVisible() is false for the children of a hidden
    // window, and y() means something only once the layout has placed them.
    containers.advanced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&containers.advanced));
    auto* toolBox = containers.advanced.findChild<ToolBox*>();
    QVERIFY(toolBox);
    const QList<QToolButton*> buttons = toolBox->findChildren<QToolButton*>();
    // Listed in the order in which the buttons are found, so that button i belongs to section i.
    // Index 2 is therefore the rate distortion section in the clicks and in the loop below.
    const QStringList sections{"IGOPStructurePage", "IMotionEstimationPage", "IRateDistortionPage",
                               "IMiscPage"};
    QCOMPARE(buttons.size(), sections.size());
    QWidget* misc = containers.advanced.findChild<QWidget*>("IMiscPage");
    // The last section lies below the one about to be collapsed, so it has to move up if the space
    // is really given back.
    const int miscTop = misc->y();

    buttons[2]->click();

    for (qsizetype i = 0; i < sections.size(); ++i)
        QCOMPARE(containers.advanced.findChild<QWidget*>(sections[i])->isVisible(), i != 2);
    // The layout is worked out again in the event loop after the click, so the new position is
    // waited for rather than read at once.
    QTRY_VERIFY(misc->y() < miscTop);

    // A collapsed section still has to take in states, or it would show old values when opened
    // again. The value -60 differs from the -20 in advancedState(), so it can only come from this
    // state.
    ConfigState state = advancedState();
    state.insert("Contrast", -60, true);
    containers.advanced.slotReceiveState(state);
    QCOMPARE(containers.advanced.findChild<QSlider*>("contrastSlider")->value(), -60);

    buttons[2]->click();
    QVERIFY(containers.advanced.findChild<QWidget*>("IRateDistortionPage")->isVisible());
}

// The ToolBox's bold reaches the section titles but none of the sections' own widgets.
void ContainerPagesTest::titlesBoldSectionsNormal() {
    // The pages are not shown here: fonts pass from parent to child without a window on screen.
    Containers containers;
    const QList<const QWidget*> containerPages{&containers.basic, &containers.advanced};
    for (const QWidget* container : containerPages) {
        auto* toolBox = container->findChild<ToolBox*>();
        QVERIFY(toolBox);
        QCOMPARE(toolBox->font().weight(), QFont::Bold);
        const QWidget* content = toolBox->findChild<QScrollArea*>()->widget();
        int titles = 0;
        int sections = 0;
        // Only the direct children are rows of the tool box. A deeper search would take the labels
        // inside the sections for titles and expect them to be bold.
        for (const QWidget* row : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<const QToolButton*>(row))
                continue;
            if (qobject_cast<const QLabel*>(row)) {
                QCOMPARE(row->font().weight(), QFont::Bold);
                ++titles;
                continue;
            }
            // What is neither button nor label is a section. Both the section and the widgets
            // inside it are checked, because a font set further down could let the bold back in.
            QCOMPARE(row->font().weight(), QFont::Normal);
            for (const QWidget* inside : row->findChildren<QWidget*>())
                QCOMPARE(inside->font().weight(), QFont::Normal);
            ++sections;
        }
        // Each section has one title. The lower limit below keeps the test from passing on an
        // empty tool box, where both counts would be 0 and no font would have been looked at.
        QCOMPARE(titles, sections);
        QVERIFY(sections >= 2);
    }
}

// The test class with Q_OBJECT is defined in this source file, so its moc output has to be
// included here, after the class, or its meta-object would be missing at link time.
QTEST_MAIN(ContainerPagesTest)
#include "container_pages_test.moc"
