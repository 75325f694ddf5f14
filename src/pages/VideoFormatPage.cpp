// SPDX-License-Identifier: MIT
#include "pages/VideoFormatPage.h"

#include "pages/FormParts.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

using namespace qv::pages;
using namespace qv::state;

namespace {

// Lays out the video format form on a four-column grid and turns edits of its fields into state
// changes. The constructor has setupUi create the widgets and then binds the settings to them; the
// lists get their items only when fillLists runs. An edit reaches the slot bound to its widget,
// which passes the new value on, and the two size slots also work out the other size while the
// aspect check box is on. States from outside come in through slotReceiveState, which shows them
// and then enables or disables the aspect controls.
QSpinBox* sizeSpin(QWidget* parent, const char* name, int minimum, int maximum, int value,
                   bool keyboardTracking) {
    // Designated initializers must follow the order in which the struct declares its fields, or
    // the code does not compile.
    return makeSpin(parent, name,
                    {.minimum = minimum,
                     .maximum = maximum,
                     .value = value,
                     .width = 60,
                     .alignment = Qt::AlignCenter,
                     .keyboardTracking = keyboardTracking,
                     .plusMinus = true,
                     .fixedPolicy = true});
}

QLabel* timesLabel(QWidget* parent, const char* name) {
    QLabel* label = makeLabel(parent, name);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMaximumWidth(10);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

constexpr ComboShape kListShape{.fixedPolicy = true};
// Three columns for the list and one for its label make up the four columns of the size row
// (label, spin box, "x", spin box), so the right edges line up.
constexpr RowSpans kListSpans{.field = 3};

QFrame* line(QWidget* parent, const char* name, int minimumWidth) {
    QFrame* frame = makeLine(parent, name);
    // The same minimum and maximum fix the height at 16 pixels, while the width may grow with the
    // page.
    frame->setMinimumSize(minimumWidth, 16);
    frame->setMaximumHeight(16);
    return frame;
}

} // namespace

// Must run before anything else touches the form, as its pointers have no value until they are
// assigned here. The row numbers run from 0 to 11 without a gap, so a row put in between means
// renumbering those below.
void IVideoFormatPage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IVideoFormatPage", 372, 549);
    setUpTopGrid(page, vboxLayout, gridLayout);

    resolutionLabel = makeLabel(page, "resolutionLabel");
    // Without keyboard tracking the spin box reports a typed number only when it is complete. With
    // it, typing 1920 would also report 19 and 192, and each would recalculate the height while
    // the aspect ratio is kept.
    widthSpin = sizeSpin(page, "widthSpin", 16, 4096, 352, false);
    textLabel5_2_2_2 = timesLabel(page, "textLabel5_2_2_2");
    heightSpin = sizeSpin(page, "heightSpin", 16, 4096, 288, false);
    addGridRow(gridLayout, 0, {resolutionLabel, widthSpin, textLabel5_2_2_2, heightSpin});
    resolutionLabel->setBuddy(widthSpin);

    aspectRatioCheck = makeCheck(page, "aspectRatioCheck");
    aspectRatioList = makeCombo(page, "aspectRatioList", kListShape);
    addGridRow(gridLayout, 1, {aspectRatioCheck, {aspectRatioList, 3}});
    // Takes the addresses of the form's pointers and fills them in, so framerateList can be used
    // only after this call.
    addComboRows(page, gridLayout, kListSpans, kListShape,
                 {{2, makeLabel, {&fpsLabel, "fpsLabel"}, {&framerateList, "framerateList"}}});
    // A combo box ignores items beyond its maximum count, so this limit covers the standard rates
    // and the one addFramerateItem may append.
    framerateList->setMaxCount(240);

    pixelLabel = makeLabel(page, "pixelLabel");
    pixelXSpin = sizeSpin(page, "pixelXSpin", 1, 1000, 1, true);
    pixelLabel2 = timesLabel(page, "pixelLabel2");
    pixelYSpin = sizeSpin(page, "pixelYSpin", 1, 1000, 1, true);
    addGridRow(gridLayout, 3, {pixelLabel, pixelXSpin, pixelLabel2, pixelYSpin});
    pixelLabel->setBuddy(pixelXSpin);

    frame_4 = line(page, "frame_4", 32);
    addGridRow(gridLayout, 4, {{frame_4, 4}});
    addComboRows(
        page, gridLayout, kListSpans, kListShape,
        {{5, makeLabel, {&interlaceLabel, "interlaceLabel"}, {&interlaceList, "interlaceList"}},
         {6, makeLabel, {&fieldOrderLabel, "fieldOrderLabel"}, {&fieldOrderList, "fieldOrderList"}},
         {7, makeWrappingLabel, {&pulldownLabel, "pulldownLabel"}, {&pulldownList, "pulldownList"}}});

    frame_5 = line(page, "frame_5", 16);
    addGridRow(gridLayout, 8, {{frame_5, 4}});
    addComboRows(page, gridLayout, kListSpans, kListShape,
                 {{9, makeWrappingLabel, {&label, "label"}, {&chromaList, "chromaList"}},
                  {10, makeWrappingLabel, {&label_2, "label_2"}, {&bitdepthLList, "bitdepthLList"}},
                  {11, makeWrappingLabel, {&label_3, "label_3"}, {&bitdepthCList, "bitdepthCList"}}});

    // Comes after the last widget is made, because it sets a text on widgets from all the rows.
    retranslateUi(page);
    fieldOrderList->setCurrentIndex(-1);
    QMetaObject::connectSlotsByName(page);
}

// Sets only the title and the fixed texts, so it can be called again after a change of language;
// the list items are not touched. These texts are not the setting keys: "Picture structure" labels
// the setting "Interlace".
void IVideoFormatPage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IVideoFormatPage", "Video Format Page"));
    resolutionLabel->setText(QCoreApplication::translate("IVideoFormatPage", "Resolution"));
    textLabel5_2_2_2->setText(QCoreApplication::translate("IVideoFormatPage", "x"));
    aspectRatioCheck->setText(QCoreApplication::translate("IVideoFormatPage", "Keep Aspect Ratio"));
    fpsLabel->setText(QCoreApplication::translate("IVideoFormatPage", "Frame Rate"));
    pixelLabel->setText(QCoreApplication::translate("IVideoFormatPage", "Pixel aspect ratio"));
    pixelLabel2->setText(QCoreApplication::translate("IVideoFormatPage", "x"));
    interlaceLabel->setText(QCoreApplication::translate("IVideoFormatPage", "Picture structure"));
    fieldOrderLabel->setText(QCoreApplication::translate("IVideoFormatPage", "Field Order"));
    pulldownLabel->setText(QCoreApplication::translate("IVideoFormatPage", "Pulldown"));
    label->setText(QCoreApplication::translate("IVideoFormatPage", "Chroma Format"));
    label_2->setText(QCoreApplication::translate("IVideoFormatPage", "Bit-depth Luma"));
    label_3->setText(QCoreApplication::translate("IVideoFormatPage", "Bit-depth Chroma"));
}

VideoFormatPage::VideoFormatPage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);

    using P = VideoFormatPage;
    // Ties each widget to its key and its slot. The size slots later ask keyOf for the key of the
    // other spin box, so both sizes need their row here.
    bindSettings({
        {"Horizontal Size", form_.widthSpin, &P::slotChangeWidth},
        {"Vertical Size", form_.heightSpin, &P::slotChangeHeight},
        {"Frame Rate", form_.framerateList, &P::slotChangeFramerate},
        {"Pixel X", form_.pixelXSpin, &P::slotChangePixelX},
        {"Pixel Y", form_.pixelYSpin, &P::slotChangePixelY},
        {"Interlace", form_.interlaceList, &P::slotChangeInterlace},
        {"Field Order", form_.fieldOrderList, &P::slotChangeFieldOrder},
        {"Pulldown", form_.pulldownList, &P::slotChangePulldown},
        {"Chroma Format", form_.chromaList, &P::slotChangeChroma},
        {"Bit-depth Luma", form_.bitdepthLList, &P::slotChangeBitdepthLuma},
        {"Bit-depth Chroma", form_.bitdepthCList, &P::slotChangeBitdepthChroma},
    });
    // The keep-aspect controls are the page's own: no key stands for them, only their tooltips do.
    setSettingTip(form_.aspectRatioCheck, "Keep Aspect Ratio");
    setSettingTip(form_.aspectRatioList, "Aspect Ratio");
}

// The aspect items must stay in the order of aspectRatioList(), because keptRatio uses the index
// of the chosen item to look up its ratio there.
void VideoFormatPage::fillLists() {
    appendItems(form_.aspectRatioList, aspectRatioList());
    appendItems(form_.framerateList, frameRateList());
    appendItems(form_.interlaceList, pictureStructureList());
    appendItems(form_.fieldOrderList, fieldOrderList());
    appendItems(form_.pulldownList, pulldownList());
    appendItems(form_.chromaList, chromaFormatList());
    appendItems(form_.bitdepthLList, bitDepthList());
    appendItems(form_.bitdepthCList, bitDepthList());
}

void VideoFormatPage::addFramerateItem(const QString& text) {
    // Later calls do nothing, even with another text: after "12.5" has been added, "48" is
    // dropped.
    if (extraFramerateAdded_)
        return;
    form_.framerateList->addItem(text);
    extraFramerateAdded_ = true;
}

// A list entry without a positive ratio, or no selection at all, leads to the division, which
// needs a height other than zero; setupUi gives the height a minimum of 16.
double VideoFormatPage::keptRatio(int width, int height) const {
    const double fixedRatio = aspectRatioList().codeAt(form_.aspectRatioList->currentIndex()).value_or(0.0);
    return fixedRatio > 0.0 ? fixedRatio : static_cast<double>(width) / static_cast<double>(height);
}

void VideoFormatPage::slotChangeWidth(int width) {
    const int height = form_.heightSpin->value();
    ConfigState state = changeState(width);
    if (form_.aspectRatioCheck->isChecked()) {
        // The ratio is width / height, so the height comes from a division, and the cast below
        // drops the fraction: at a ratio of 1.5, a width of 500 gives 333.33 and so 333.
        const double newHeight = static_cast<double>(width) / keptRatio(width, height);
        state.insert(keyOf(form_.heightSpin), static_cast<int>(newHeight), true);
        // Shows the value out of the state, so it has to follow the insert.
        showEntry(form_.heightSpin, state);
    }
    // Sent once, after both sizes are in, so that receivers get the new pair together.
    emit stateChanged(state);
}

void VideoFormatPage::slotChangeHeight(int height) {
    const int width = form_.widthSpin->value();
    ConfigState state = changeState(height);
    if (form_.aspectRatioCheck->isChecked()) {
        // The reverse of slotChangeWidth, hence a multiplication: at a ratio of 1.5, a height of
        // 301 gives 451.5 and so 451.
        const double newWidth = static_cast<double>(height) * keptRatio(width, height);
        state.insert(keyOf(form_.widthSpin), static_cast<int>(newWidth), true);
        showEntry(form_.widthSpin, state);
    }
    emit stateChanged(state);
}

void VideoFormatPage::slotReceiveState(const ConfigState& state) {
    // Comes first, so that the check below sees the spin boxes as this state leaves them.
    showSettings(state);
    // The aspect controls only make sense while both sizes may be edited.
    const bool sizesEditable = form_.widthSpin->isEnabled() && form_.heightSpin->isEnabled();
    form_.aspectRatioCheck->setEnabled(sizesEditable);
    form_.aspectRatioList->setEnabled(sizesEditable);
}
