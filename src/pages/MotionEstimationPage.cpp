// SPDX-License-Identifier: MIT
#include "pages/MotionEstimationPage.h"

#include "pages/FormParts.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

using namespace qv::pages;
using namespace qv::state;

// Builds a grid of two lists, two spin boxes and three check boxes, binds each of the seven to a
// setting key, and shows received states in them. The constructor creates the widgets and then
// binds them; the two lists get their items separately, in fillLists. From then on the page holds
// no values of its own: edits go out through the slots and received entries are written straight
// into the widgets.
void IMotionEstimationPage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IMotionEstimationPage", 304, 198);
    setUpTopGrid(page, vboxLayout, gridLayout);

    // The numbers that open the entries run on through the three calls, 0 and 1 here, then 2 and
    // 3, then 4 to 6, so a new entry needs a number that is not yet taken.
    addComboRows(page, gridLayout, {}, {},
                 {{0, makeWrappingLabel, {&label, "label"}, {&macroSearchList, "macroSearchList"}},
                  {1, makeWrappingLabel, {&label_2, "label_2"}, {&subSearchList, "subSearchList"}}});
    addSpinRows(page, gridLayout, {},
                {{2, makeWrappingLabel, {&label_3, "label_3"}, {&refFramesSpin, "refFramesSpin"}, {}},
                 {3, makeWrappingLabel, {&label_4, "label_4"}, {&searchRangeSpin, "searchRangeSpin"}, {}}});
    addCheckRows(page, gridLayout, 2,
                 {{4, {&weightedPCheck, "weightedPCheck"}},
                  {5, {&fastRefCheck, "fastRefCheck"}},
                  {6, {&fastSubCheck, "fastSubCheck"}}});

    // Every label and check box must exist by now, as the texts are set through the form's
    // pointers.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IMotionEstimationPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IMotionEstimationPage", "Motion Estimation Page"));
    label->setText(QCoreApplication::translate("IMotionEstimationPage", "Macroblock search block size"));
    label_2->setText(QCoreApplication::translate("IMotionEstimationPage", "Subpixel search depth"));
    label_3->setText(QCoreApplication::translate("IMotionEstimationPage", "Reference frames"));
    label_4->setText(QCoreApplication::translate("IMotionEstimationPage", "Motion vector search range"));
    weightedPCheck->setText(
        QCoreApplication::translate("IMotionEstimationPage", "Weighted prediction for P-frames"));
    fastRefCheck->setText(
        QCoreApplication::translate("IMotionEstimationPage", "Fast multi-reference frame search"));
    fastSubCheck->setText(QCoreApplication::translate("IMotionEstimationPage", "Fast sub-block search"));
}

MotionEstimationPage::MotionEstimationPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);
    using P = MotionEstimationPage;
    // Each row ties a key, a widget and a slot together. Choosing an item in macroSearchList, for
    // example, runs slotChangeMacroblockSearch, and its text is emitted under "Macroblock Search".
    // The keys must match those of the received states, or the widget would not show its entry.
    bindSettings({
        {"Macroblock Search", form_.macroSearchList, &P::slotChangeMacroblockSearch},
        {"Subpixel Search", form_.subSearchList, &P::slotChangeSubpixelSearch},
        {"Num Reference", form_.refFramesSpin, &P::slotChangeNumReference},
        {"Motion Search", form_.searchRangeSpin, &P::slotChangeMotionSearch},
        {"Weighted P", form_.weightedPCheck, &P::slotChangeWeightedP},
        {"Fast Reference", form_.fastRefCheck, &P::slotChangeFastReference},
        {"Fast Subblock", form_.fastSubCheck, &P::slotChangeFastSubblock},
    });
}

void MotionEstimationPage::fillLists() {
    // Must run before a state is shown, because a list without the matching text ends up with no
    // selection. Adding items sends no change: the rows listen to textActivated, which Qt emits
    // only for a user's choice.
    appendItems(form_.macroSearchList, macroblockSearchList());
    appendItems(form_.subSearchList, subpixelSearchList());
}

void MotionEstimationPage::slotReceiveState(const ConfigState& state) {
    showSettings(state);
}
