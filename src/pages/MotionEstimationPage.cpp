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

void IMotionEstimationPage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IMotionEstimationPage", 304, 198);
    setUpTopGrid(page, vboxLayout, gridLayout);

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

    mapWidget(form_.macroSearchList, "Macroblock Search");
    mapWidget(form_.subSearchList, "Subpixel Search");
    mapWidget(form_.refFramesSpin, "Num Reference");
    mapWidget(form_.searchRangeSpin, "Motion Search");
    mapWidget(form_.weightedPCheck, "Weighted P");
    mapWidget(form_.fastRefCheck, "Fast Reference");
    mapWidget(form_.fastSubCheck, "Fast Subblock");

    connect(form_.macroSearchList, &QComboBox::textActivated, this,
            &MotionEstimationPage::slotChangeMacroblockSearch);
    connect(form_.subSearchList, &QComboBox::textActivated, this,
            &MotionEstimationPage::slotChangeSubpixelSearch);
    connect(form_.refFramesSpin, &QSpinBox::valueChanged, this,
            &MotionEstimationPage::slotChangeNumReference);
    connect(form_.searchRangeSpin, &QSpinBox::valueChanged, this,
            &MotionEstimationPage::slotChangeMotionSearch);
    connect(form_.weightedPCheck, &QCheckBox::toggled, this, &MotionEstimationPage::slotChangeWeightedP);
    connect(form_.fastRefCheck, &QCheckBox::toggled, this, &MotionEstimationPage::slotChangeFastReference);
    connect(form_.fastSubCheck, &QCheckBox::toggled, this, &MotionEstimationPage::slotChangeFastSubblock);
}

void MotionEstimationPage::fillLists() {
    appendItems(form_.macroSearchList, macroblockSearchList());
    appendItems(form_.subSearchList, subpixelSearchList());
}

void MotionEstimationPage::slotChangeMacroblockSearch(const QString& text) {
    sendChange(text);
}
void MotionEstimationPage::slotChangeSubpixelSearch(const QString& text) {
    sendChange(text);
}
void MotionEstimationPage::slotChangeNumReference(int value) {
    sendChange(value);
}
void MotionEstimationPage::slotChangeMotionSearch(int value) {
    sendChange(value);
}
void MotionEstimationPage::slotChangeWeightedP(bool on) {
    sendChange(on);
}
void MotionEstimationPage::slotChangeFastReference(bool on) {
    sendChange(on);
}
void MotionEstimationPage::slotChangeFastSubblock(bool on) {
    sendChange(on);
}

void MotionEstimationPage::slotReceiveState(const ConfigState& state) {
    showEntries({form_.macroSearchList, form_.subSearchList, form_.refFramesSpin, form_.searchRangeSpin,
                 form_.weightedPCheck, form_.fastRefCheck, form_.fastSubCheck},
                state);
}
