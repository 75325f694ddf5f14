#include "pages/MotionEstimationPage.h"

#include "pages/FormParts.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace qv::pages;
using namespace qv::state;

void IMotionEstimationPage::setupUi(QFrame* page) {
    if (page->objectName().isEmpty())
        page->setObjectName("IMotionEstimationPage");
    page->resize(304, 198);
    page->setFrameShape(QFrame::Panel);
    page->setFrameShadow(QFrame::Sunken);

    vboxLayout = new QVBoxLayout(page);
    vboxLayout->setObjectName("vboxLayout");
    gridLayout = new QGridLayout();
    gridLayout->setObjectName("gridLayout");

    label = makeWrappingLabel(page, "label");
    macroSearchList = makeCombo(page, "macroSearchList", {});
    label_2 = makeWrappingLabel(page, "label_2");
    subSearchList = makeCombo(page, "subSearchList", {});
    label_3 = makeWrappingLabel(page, "label_3");
    refFramesSpin = makeSpin(page, "refFramesSpin", {});
    label_4 = makeWrappingLabel(page, "label_4");
    searchRangeSpin = makeSpin(page, "searchRangeSpin", {});
    weightedPCheck = makeCheck(page, "weightedPCheck");
    fastRefCheck = makeCheck(page, "fastRefCheck");
    fastSubCheck = makeCheck(page, "fastSubCheck");

    gridLayout->addWidget(label, 0, 0);
    gridLayout->addWidget(macroSearchList, 0, 1);
    gridLayout->addWidget(label_2, 1, 0);
    gridLayout->addWidget(subSearchList, 1, 1);
    gridLayout->addWidget(label_3, 2, 0);
    gridLayout->addWidget(refFramesSpin, 2, 1);
    gridLayout->addWidget(label_4, 3, 0);
    gridLayout->addWidget(searchRangeSpin, 3, 1);
    gridLayout->addWidget(weightedPCheck, 4, 0, 1, 2);
    gridLayout->addWidget(fastRefCheck, 5, 0, 1, 2);
    gridLayout->addWidget(fastSubCheck, 6, 0, 1, 2);

    vboxLayout->addLayout(gridLayout);
    vboxLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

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
