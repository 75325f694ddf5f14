#include "pages/RateDistortionPage.h"

#include "pages/FormParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace qv::pages;

namespace {

QHBoxLayout* newRow(const char* name) {
    auto* row = new QHBoxLayout();
    row->setObjectName(name);
    return row;
}

QVBoxLayout* newColumn(const char* name) {
    auto* column = new QVBoxLayout();
    column->setObjectName(name);
    return column;
}

QSlider* strengthSlider(QWidget* parent, const char* name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(-100, 100);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(20);
    slider->setValue(0);
    slider->setTracking(true);
    return slider;
}

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// One slider block: the title row above a row holding the slider over its value label.
QVBoxLayout* sliderBlock(const char* blockName, QHBoxLayout* titleRow, QLabel* title, QHBoxLayout* sliderRow,
                         QVBoxLayout* sliderColumn, QSlider* slider, QLabel* value) {
    QVBoxLayout* block = newColumn(blockName);
    titleRow->addWidget(title);
    sliderColumn->addWidget(slider);
    sliderColumn->addWidget(value);
    sliderRow->addLayout(sliderColumn);
    block->addLayout(titleRow);
    block->addLayout(sliderRow);
    return block;
}

// The label reads what the slider holds, and says when the strength is off.
void showStrength(QLabel* label, int value) {
    if (value == 0)
        label->setText("0 (not used)");
    else
        label->setNum(value);
}

} // namespace

void IRateDistortionPage::setupUi(QFrame* page) {
    if (page->objectName().isEmpty())
        page->setObjectName("IRateDistortionPage");
    page->resize(317, 452);
    page->setFrameShape(QFrame::Panel);
    page->setFrameShadow(QFrame::Sunken);

    vboxLayout = new QVBoxLayout(page);
    vboxLayout->setObjectName("vboxLayout");
    fastIntraCheck = makeCheck(page, "fastIntraCheck");
    fastInterCheck = makeCheck(page, "fastInterCheck");
    simpleRDCheck = makeCheck(page, "simpleRDCheck");
    hadamardCheck = makeCheck(page, "hadamardCheck");
    line = makeLine(page, "line");
    line->setFixedHeight(16);

    groupBox = new QGroupBox(page);
    groupBox->setObjectName("groupBox");
    vboxLayout1 = new QVBoxLayout(groupBox);
    vboxLayout1->setObjectName("vboxLayout1");

    hboxLayout = newRow("hboxLayout");
    label = makeLabel(groupBox, "label");
    hboxLayout1 = newRow("hboxLayout1");
    vboxLayout3 = newColumn("vboxLayout3");
    brightnessSlider = strengthSlider(groupBox, "brightnessSlider");
    brightnessLabel = valueLabel(groupBox, "brightnessLabel");
    brightnessLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    vboxLayout2 = sliderBlock("vboxLayout2", hboxLayout, label, hboxLayout1, vboxLayout3, brightnessSlider,
                              brightnessLabel);

    hboxLayout2 = newRow("hboxLayout2");
    label_2 = makeLabel(groupBox, "label_2");
    hboxLayout3 = newRow("hboxLayout3");
    vboxLayout5 = newColumn("vboxLayout5");
    contrastSlider = strengthSlider(groupBox, "contrastSlider");
    contrastLabel = valueLabel(groupBox, "contrastLabel");
    vboxLayout4 = sliderBlock("vboxLayout4", hboxLayout2, label_2, hboxLayout3, vboxLayout5, contrastSlider,
                              contrastLabel);

    hboxLayout4 = newRow("hboxLayout4");
    label_3 = makeLabel(groupBox, "label_3");
    hboxLayout5 = newRow("hboxLayout5");
    vboxLayout7 = newColumn("vboxLayout7");
    complexitySlider = strengthSlider(groupBox, "complexitySlider");
    complexityLabel = valueLabel(groupBox, "complexityLabel");
    vboxLayout6 = sliderBlock("vboxLayout6", hboxLayout4, label_3, hboxLayout5, vboxLayout7, complexitySlider,
                              complexityLabel);

    vboxLayout1->addLayout(vboxLayout2);
    vboxLayout1->addLayout(vboxLayout4);
    vboxLayout1->addLayout(vboxLayout6);

    vboxLayout->addWidget(fastIntraCheck);
    vboxLayout->addWidget(fastInterCheck);
    vboxLayout->addWidget(simpleRDCheck);
    vboxLayout->addWidget(hadamardCheck);
    vboxLayout->addWidget(line);
    vboxLayout->addWidget(groupBox);
    vboxLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void IRateDistortionPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IRateDistortionPage", "Rate Distortion Page"));
    fastIntraCheck->setText(QCoreApplication::translate("IRateDistortionPage", "Fast intra decisions"));
    fastInterCheck->setText(QCoreApplication::translate("IRateDistortionPage", "Fast inter decisions"));
    simpleRDCheck->setText(QCoreApplication::translate("IRateDistortionPage", "Simplified RD optimization"));
    hadamardCheck->setText(QCoreApplication::translate("IRateDistortionPage", " Hadamard transformation"));
    groupBox->setTitle(QCoreApplication::translate("IRateDistortionPage", "Adaptive quantization"));
    label->setText(QCoreApplication::translate("IRateDistortionPage", "Brightness based"));
    brightnessLabel->setText(QCoreApplication::translate("IRateDistortionPage", "TextLabel"));
    label_2->setText(QCoreApplication::translate("IRateDistortionPage", "Contrast based"));
    contrastLabel->setText(QCoreApplication::translate("IRateDistortionPage", "TextLabel"));
    label_3->setText(QCoreApplication::translate("IRateDistortionPage", "Complexity based"));
    complexityLabel->setText(QCoreApplication::translate("IRateDistortionPage", "TextLabel"));
}

RateDistortionPage::RateDistortionPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);

    mapWidget(form_.fastIntraCheck, "Fast Intra");
    mapWidget(form_.fastInterCheck, "Fast Inter");
    mapWidget(form_.simpleRDCheck, "Simple RD");
    mapWidget(form_.hadamardCheck, "Hadamard");
    mapWidget(form_.brightnessSlider, "Brightness");
    mapWidget(form_.contrastSlider, "Contrast");
    mapWidget(form_.complexitySlider, "Complexity");

    connect(form_.fastIntraCheck, &QCheckBox::toggled, this, &RateDistortionPage::slotChangeIntra);
    connect(form_.fastInterCheck, &QCheckBox::toggled, this, &RateDistortionPage::slotChangeInter);
    connect(form_.simpleRDCheck, &QCheckBox::toggled, this, &RateDistortionPage::slotChangeRD);
    connect(form_.hadamardCheck, &QCheckBox::toggled, this, &RateDistortionPage::slotChangeHadamard);
    connect(form_.brightnessSlider, &QSlider::valueChanged, this, &RateDistortionPage::slotChangeBrightness);
    connect(form_.contrastSlider, &QSlider::valueChanged, this, &RateDistortionPage::slotChangeContrast);
    connect(form_.complexitySlider, &QSlider::valueChanged, this, &RateDistortionPage::slotChangeComplexity);
}

void RateDistortionPage::slotChangeIntra(bool on) {
    sendChange(on);
}
void RateDistortionPage::slotChangeInter(bool on) {
    sendChange(on);
}
void RateDistortionPage::slotChangeRD(bool on) {
    sendChange(on);
}
void RateDistortionPage::slotChangeHadamard(bool on) {
    sendChange(on);
}
void RateDistortionPage::slotChangeBrightness(int value) {
    sendChange(value);
}
void RateDistortionPage::slotChangeContrast(int value) {
    sendChange(value);
}
void RateDistortionPage::slotChangeComplexity(int value) {
    sendChange(value);
}

void RateDistortionPage::slotReceiveState(const ConfigState& state) {
    showEntries({form_.fastIntraCheck, form_.fastInterCheck, form_.simpleRDCheck, form_.hadamardCheck,
                 form_.brightnessSlider, form_.contrastSlider, form_.complexitySlider},
                state);
    showStrength(form_.brightnessLabel, form_.brightnessSlider->value());
    showStrength(form_.contrastLabel, form_.contrastSlider->value());
    showStrength(form_.complexityLabel, form_.complexitySlider->value());
}
