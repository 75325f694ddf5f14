// SPDX-License-Identifier: MIT
#include "pages/GOPStructurePage.h"

#include "pages/FormParts.h"
#include "settings/SettingRanges.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

using namespace qv::pages;

namespace {

// Builds the form for I-frame and B-frame settings and connects it to the shared state. The
// constructor creates the widgets first and then binds setting names to them and to their change
// slots. Incoming states go straight to showSettings, with no rows to hide and no setting that
// corrects another here. The spin shapes keep keyboard tracking on, so typing 120 over a selected
// value emits valueChanged for 1, 12 and 120.
constexpr SpinShape kIFrameSpin{
    .minimum = 0, .maximum = 300, .value = 100, .plusMinus = true, .fixedPolicy = true};
constexpr SpinShape kIDistanceSpin{
    .minimum = 0, .maximum = 999, .value = 1, .plusMinus = true, .fixedPolicy = true};
// The limits come from the settings' own range, so the box follows when that range changes. The
// starting value 1 is clamped if it falls outside.
constexpr SpinShape kBFramesSpin{.minimum = qv::settings::kBFrameRange.minimum,
                                 .maximum = qv::settings::kBFrameRange.maximum,
                                 .value = 1,
                                 .width = 80,
                                 .plusMinus = true,
                                 .fixedPolicy = true};

} // namespace

void IGOPStructurePage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IGOPStructurePage", 362, 531);
    // Sets the page's column and grid, with the spacer below already in place, so the rows added
    // later stay at the top.
    setUpTopGrid(page, vboxLayout, gridLayout);

    addCheckRows(page, gridLayout, 1, {{0, {&sceneDetectCheck, "sceneDetectCheck"}}});

    groupBox = makeGroupBox(page, "groupBox");
    gridLayout1 = makeLayout<QGridLayout>("gridLayout1", groupBox);
    // The default spans put labels in column 0 and boxes in column 1 of the group's own grid.
    addSpinRows(groupBox, gridLayout1, {},
                {{0,
                  makeWrappingLabel,
                  {&pDistanceLabel, "pDistanceLabel"},
                  {&iFrameIntervalSpin, "iFrameIntervalSpin"},
                  kIFrameSpin},
                 {1,
                  makeWrappingLabel,
                  {&pDistanceLabel_2, "pDistanceLabel_2"},
                  {&iFrameForceSpin, "iFrameForceSpin"},
                  kIDistanceSpin}});

    // Row 2 reads as one sentence, "Mark every [number] I-frame as IDR.", so it needs a horizontal
    // layout of its own. The layout has no parent until addLayout takes it over.
    hboxLayout = makeLayout<QHBoxLayout>("hboxLayout");
    label = makeLabel(groupBox, "label");
    // What is not named here keeps SpinShape's defaults: range 0 to 99, starting at 0, in steps of
    // 1.
    idrSpin = makeSpin(groupBox, "idrSpin", {.width = 80, .alignment = Qt::AlignCenter});
    label_2 = makeLabel(groupBox, "label_2");
    hboxLayout->addWidget(label);
    hboxLayout->addWidget(idrSpin);
    hboxLayout->addWidget(label_2);
    label->setBuddy(idrSpin);
    // Both halves of the sentence point to the same box, so a shortcut key in either text reaches
    // it.
    label_2->setBuddy(idrSpin);
    // Takes up the spare width on the right, which keeps the two labels close to the number.
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Spans both columns, since the sentence does not split into a label and a field.
    gridLayout1->addLayout(hboxLayout, 2, 0, 1, 2);
    addCheckRows(groupBox, gridLayout1, 2, {{3, {&fixedICheck, "fixedICheck"}}});
    gridLayout->addWidget(groupBox, 1, 0);

    groupBox_2 = makeGroupBox(page, "groupBox_2");
    gridLayout2 = makeLayout<QGridLayout>("gridLayout2", groupBox_2);
    // The B-frame rows are added in three calls, checks, then the spin box, then the last check,
    // so that creation order, and with it the default tab order, follows the rows from top to
    // bottom.
    addCheckRows(groupBox_2, gridLayout2, 2,
                 {{0, {&adaptiveBCheck, "adaptiveBCheck"}}, {1, {&piramydBCheck, "piramydBCheck"}}});
    addSpinRows(groupBox_2, gridLayout2, {},
                {{2,
                  makeWrappingLabel,
                  {&pDistanceLabel_3, "pDistanceLabel_3"},
                  {&bBetweenIPSpin, "bBetweenIPSpin"},
                  kBFramesSpin}});
    addCheckRows(groupBox_2, gridLayout2, 2, {{3, {&bAsReferenceCheck, "bAsReferenceCheck"}}});
    gridLayout->addWidget(groupBox_2, 2, 0);

    // Comes after the last widget is created, because it sets texts through the form's pointers
    // without checking them.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IGOPStructurePage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IGOPStructurePage", "GOP Structure Page"));
    sceneDetectCheck->setText(QCoreApplication::translate("IGOPStructurePage", "Enable scene detection"));
    groupBox->setTitle(QCoreApplication::translate("IGOPStructurePage", "I-frame settings"));
    pDistanceLabel->setText(QCoreApplication::translate("IGOPStructurePage", "I-frame interval"));
    pDistanceLabel_2->setText(QCoreApplication::translate("IGOPStructurePage", "Min. I-frame distance"));
    label->setText(QCoreApplication::translate("IGOPStructurePage", "Mark every"));
    label_2->setText(QCoreApplication::translate("IGOPStructurePage", "I-frame as IDR."));
    fixedICheck->setText(QCoreApplication::translate("IGOPStructurePage", "Fixed I-frames distance"));
    groupBox_2->setTitle(QCoreApplication::translate("IGOPStructurePage", "B-frame settings"));
    adaptiveBCheck->setText(QCoreApplication::translate("IGOPStructurePage", "Adaptive B-frame placement"));
    piramydBCheck->setText(
        QCoreApplication::translate("IGOPStructurePage", "Pyramidal structure for B-frames"));
    pDistanceLabel_3->setText(QCoreApplication::translate("IGOPStructurePage", "Number of B-frames"));
    bAsReferenceCheck->setText(
        QCoreApplication::translate("IGOPStructurePage", "B-frames as reference frames"));
}

GOPStructurePage::GOPStructurePage(QWidget* parent) : SectionPage(parent) {
    // Must run before bindSettings, which is given the pointers this call fills in.
    form_.setupUi(this);
    using P = GOPStructurePage;
    // The names are the settings' keys and have to stay as they are spelled, "Piramyd B" included,
    // to match entries stored under them.
    bindSettings({
        {"Scene Detection", form_.sceneDetectCheck, &P::slotChangeSceneDetect},
        {"Interval I", form_.iFrameIntervalSpin, &P::slotChangeIInterval},
        {"Force I", form_.iFrameForceSpin, &P::slotChangeIForce},
        {"IDR Marker", form_.idrSpin, &P::slotChangeIDR},
        {"Fixed I", form_.fixedICheck, &P::slotChangeFixedI},
        {"Adaptive B", form_.adaptiveBCheck, &P::slotChangeAdaptiveB},
        {"Piramyd B", form_.piramydBCheck, &P::slotChangePiramydB},
        {"B Between", form_.bBetweenIPSpin, &P::slotChangeBBetween},
        {"Reference B", form_.bAsReferenceCheck, &P::slotChangeReferenceB},
    });
}

void GOPStructurePage::slotReceiveState(const ConfigState& state) {
    showSettings(state);
}
