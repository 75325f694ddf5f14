// SPDX-License-Identifier: MIT
#include "pages/MiscPage.h"

#include "pages/FormParts.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

using namespace qv::pages;
using namespace qv::state;

void IMiscPage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IMiscPage", 304, 124);
    setUpTopGrid(page, vboxLayout, gridLayout);

    addCheckRows(page, gridLayout, 2, {{0, {&deblockingCheck, "deblockingCheck"}}});
    addComboRows(page, gridLayout, {}, {},
                 {{1, makeWrappingLabel, {&label, "label"}, {&entropyList, "entropyList"}}});
    addSpinRows(page, gridLayout, {},
                {{2,
                  makeWrappingLabel,
                  &label_2,
                  "label_2",
                  &threadsSpin,
                  "threadsSpin",
                  {.minimum = 0, .maximum = 16, .value = 9}},
                 {3,
                  makeWrappingLabel,
                  &label_3,
                  "label_3",
                  &slicesSpin,
                  "slicesSpin",
                  {.minimum = 1, .maximum = 99999, .value = 1}}});

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IMiscPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IMiscPage", "Miscallaneous Page"));
    deblockingCheck->setText(QCoreApplication::translate("IMiscPage", "Deblocking filter"));
    label->setText(QCoreApplication::translate("IMiscPage", "Entropy coding mode"));
    label_2->setText(QCoreApplication::translate("IMiscPage", "Threads"));
    threadsSpin->setSpecialValueText(QCoreApplication::translate("IMiscPage", "Auto"));
    label_3->setText(QCoreApplication::translate("IMiscPage", "Slices per picture"));
}

MiscPage::MiscPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);

    mapWidget(form_.deblockingCheck, "Deblocking");
    mapWidget(form_.entropyList, "Entropy");
    mapWidget(form_.slicesSpin, "Slices");
    mapWidget(form_.threadsSpin, "Threads");

    connect(form_.deblockingCheck, &QCheckBox::toggled, this, &MiscPage::slotChangeDeblocking);
    connect(form_.entropyList, &QComboBox::textActivated, this, &MiscPage::slotChangeEntropy);
    connect(form_.slicesSpin, &QSpinBox::valueChanged, this, &MiscPage::slotChangeSlices);
    connect(form_.threadsSpin, &QSpinBox::valueChanged, this, &MiscPage::slotChangeThreads);
}

void MiscPage::fillLists() {
    appendItems(form_.entropyList, entropyCodingList());
}

void MiscPage::slotChangeDeblocking(bool on) {
    sendChange(on);
}
void MiscPage::slotChangeEntropy(const QString& text) {
    sendChange(text);
}
void MiscPage::slotChangeSlices(int value) {
    sendChange(value);
}
void MiscPage::slotChangeThreads(int value) {
    sendChange(value);
}

void MiscPage::slotReceiveState(const ConfigState& state) {
    showEntries({form_.deblockingCheck, form_.entropyList, form_.slicesSpin, form_.threadsSpin}, state);
}
