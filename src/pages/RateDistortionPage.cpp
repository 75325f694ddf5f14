// SPDX-License-Identifier: MIT
#include "pages/RateDistortionPage.h"

#include "pages/FormParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

using namespace qv::pages;

namespace {

// Builds a page of four check boxes and three strength sliders from -100 to 100, each with a title
// above and a value label below. setupUi describes each slider block as a table entry, and
// addSliderBlock creates its parts and stores them in the form. The value labels are written only
// in slotReceiveState: moving a slider sends a change through its slot, and the label follows when
// a state next comes in.
QSlider* strengthSlider(QWidget* parent, const char* name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(-100, 100);
    slider->setSingleStep(1);
    // The page step equals the tick interval below, so from 0 a page key moves the slider to the
    // next tick, 20 or -20.
    slider->setPageStep(20);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(20);
    slider->setValue(0);
    // With tracking on, valueChanged fires during a drag, so every position passed on the way is
    // sent as a change, not just the one where the slider is let go.
    slider->setTracking(true);
    return slider;
}

// One strength block of the form: the title row above a row holding the slider over its value label.
struct SliderBlock {
    // In each part, slot is the address of the form's pointer that receives the new object, and
    // name is the object name it is given.
    FormMember<QVBoxLayout> block;
    FormMember<QHBoxLayout> titleRow;
    FormMember<QLabel> title;
    FormMember<QHBoxLayout> sliderRow;
    FormMember<QVBoxLayout> sliderColumn;
    FormMember<QSlider> slider;
    FormMember<QLabel> value;
};

// Creates the parts first, each stored in the form and in a local pointer by one chained
// assignment, and then nests them from the inside out. Every target in parts must point to a live
// form member, as it is written through without a check.
void addSliderBlock(QWidget* parent, QVBoxLayout* column, const SliderBlock& parts) {
    QHBoxLayout* titleRow = *parts.titleRow.slot = makeLayout<QHBoxLayout>(parts.titleRow.name);
    QLabel* title = *parts.title.slot = makeLabel(parent, parts.title.name);
    QHBoxLayout* sliderRow = *parts.sliderRow.slot = makeLayout<QHBoxLayout>(parts.sliderRow.name);
    QVBoxLayout* sliderColumn = *parts.sliderColumn.slot = makeLayout<QVBoxLayout>(parts.sliderColumn.name);
    QSlider* slider = *parts.slider.slot = strengthSlider(parent, parts.slider.name);
    QLabel* value = *parts.value.slot = makeLabel(parent, parts.value.name);
    value->setAlignment(Qt::AlignCenter);
    // Both labels name the slider as their buddy, which is how setSettingTip finds them: it gives
    // the slider's tooltip to each label whose buddy the slider is. This has to be done before
    // bindSettings runs.
    title->setBuddy(slider);
    value->setBuddy(slider);
    QVBoxLayout* block = *parts.block.slot = makeLayout<QVBoxLayout>(parts.block.name);

    // The layouts were made without a parent; each addLayout call hands one to the layout around
    // it, and the last hands the whole block to the column of the group box.
    titleRow->addWidget(title);
    sliderColumn->addWidget(slider);
    sliderColumn->addWidget(value);
    sliderRow->addLayout(sliderColumn);
    block->addLayout(titleRow);
    block->addLayout(sliderRow);
    column->addLayout(block);
}

// The label reads what the slider holds, and says when the strength is off.
void showStrength(QLabel* label, int value) {
    // A value of 0 reads "0 (not used)", while 35 reads "35" and -20 reads "-20".
    if (value == 0)
        label->setText(QCoreApplication::translate("RateDistortionPage", "0 (not used)"));
    else
        label->setNum(value);
}

} // namespace

void IRateDistortionPage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IRateDistortionPage", 317, 452);
    vboxLayout = makeLayout<QVBoxLayout>("vboxLayout", page);
    fastIntraCheck = makeCheck(page, "fastIntraCheck");
    fastInterCheck = makeCheck(page, "fastInterCheck");
    simpleRDCheck = makeCheck(page, "simpleRDCheck");
    hadamardCheck = makeCheck(page, "hadamardCheck");
    line = makeLine(page, "line");
    line->setFixedHeight(16);

    groupBox = makeGroupBox(page, "groupBox");
    vboxLayout1 = makeLayout<QVBoxLayout>("vboxLayout1", groupBox);
    // The entries are matched to SliderBlock by position. The title and the value are both QLabel,
    // and the two rows are both QHBoxLayout, so swapping such a pair would still compile but put
    // the parts in the wrong places.
    const SliderBlock blocks[] = {
        {{&vboxLayout2, "vboxLayout2"},
         {&hboxLayout, "hboxLayout"},
         {&label, "label"},
         {&hboxLayout1, "hboxLayout1"},
         {&vboxLayout3, "vboxLayout3"},
         {&brightnessSlider, "brightnessSlider"},
         {&brightnessLabel, "brightnessLabel"}},
        {{&vboxLayout4, "vboxLayout4"},
         {&hboxLayout2, "hboxLayout2"},
         {&label_2, "label_2"},
         {&hboxLayout3, "hboxLayout3"},
         {&vboxLayout5, "vboxLayout5"},
         {&contrastSlider, "contrastSlider"},
         {&contrastLabel, "contrastLabel"}},
        {{&vboxLayout6, "vboxLayout6"},
         {&hboxLayout4, "hboxLayout4"},
         {&label_3, "label_3"},
         {&hboxLayout5, "hboxLayout5"},
         {&vboxLayout7, "vboxLayout7"},
         {&complexitySlider, "complexitySlider"},
         {&complexityLabel, "complexityLabel"}},
    };
    for (const SliderBlock& block : blocks)
        addSliderBlock(groupBox, vboxLayout1, block);
    brightnessLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The array copies the pointers, so it can be filled only after all six widgets exist. Its
    // order is the order on the page from top to bottom, with the spacer added last.
    QWidget* const rows[] = {fastIntraCheck, fastInterCheck, simpleRDCheck, hadamardCheck, line, groupBox};
    for (QWidget* row : rows)
        vboxLayout->addWidget(row);
    addBottomSpacer(vboxLayout);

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
    // A placeholder, like the other two value labels, until slotReceiveState writes the slider's
    // number over it.
    brightnessLabel->setText(QCoreApplication::translate("IRateDistortionPage", "TextLabel"));
    label_2->setText(QCoreApplication::translate("IRateDistortionPage", "Contrast based"));
    contrastLabel->setText(QCoreApplication::translate("IRateDistortionPage", "TextLabel"));
    label_3->setText(QCoreApplication::translate("IRateDistortionPage", "Complexity based"));
    complexityLabel->setText(QCoreApplication::translate("IRateDistortionPage", "TextLabel"));
}

RateDistortionPage::RateDistortionPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);
    using P = RateDistortionPage;
    // The sliders were set to 0 before this point, so their start values reach no slot.
    bindSettings({
        {"Fast Intra", form_.fastIntraCheck, &P::slotChangeIntra},
        {"Fast Inter", form_.fastInterCheck, &P::slotChangeInter},
        {"Simple RD", form_.simpleRDCheck, &P::slotChangeRD},
        {"Hadamard", form_.hadamardCheck, &P::slotChangeHadamard},
        {"Brightness", form_.brightnessSlider, &P::slotChangeBrightness},
        {"Contrast", form_.contrastSlider, &P::slotChangeContrast},
        {"Complexity", form_.complexitySlider, &P::slotChangeComplexity},
    });
}

void RateDistortionPage::slotReceiveState(const ConfigState& state) {
    showSettings(state);
    // The labels are read from the sliders after showSettings, not from the state, so they show
    // the value after clamping: a received 150 leaves the slider at 100 and the label at "100".
    // They must be written here because the sliders' signals are blocked while they are being set.
    showStrength(form_.brightnessLabel, form_.brightnessSlider->value());
    showStrength(form_.contrastLabel, form_.contrastSlider->value());
    showStrength(form_.complexityLabel, form_.complexitySlider->value());
}
