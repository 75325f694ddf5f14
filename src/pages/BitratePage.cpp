// SPDX-License-Identifier: MIT
#include "pages/BitratePage.h"

#include "pages/FormParts.h"
#include "state/ChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <array>
#include <climits>

using namespace qv::pages;
using namespace qv::state;

namespace {

// Builds the bitrate form and keeps it in step with a shared ConfigState. The constructor creates
// the widgets, numbers the unit radios and binds the settings to their change slots. The two rate
// slots correct each other's setting, so both rates leave in one state. An incoming state passes
// through slotReceiveState, which shows the values, then picks the visible rows by mode and HRD
// flag, then sets the labels, limits and steps of the buffer boxes by unit.
constexpr SpinShape kRateSpin{.minimum = 0,
                              .maximum = INT_MAX,
                              .value = 6000,
                              .keyboardTracking = false,
                              .plusMinus = true,
                              .step = 10000,
                              .grouped = true,
                              .shortRates = true};
// The starting shape of the buffer and frame size boxes, with the default value 0 and step 1. The
// three buffer boxes get another maximum and step from showUnits, while the frame size boxes keep
// this range.
constexpr SpinShape kBufferSpin{
    .minimum = 0, .maximum = INT_MAX, .keyboardTracking = false, .grouped = true, .shortRates = true};
// No value is given, so makeSpin applies the default 0 after the range 2 to 62, and the box starts
// at its minimum, 2.
constexpr SpinShape kQuantSpin{.minimum = 2, .maximum = 62, .keyboardTracking = false, .fixedPolicy = true};
constexpr SpinShape kQuantLimitSpin{
    .minimum = 2, .maximum = 62, .value = 62, .keyboardTracking = false, .fixedPolicy = true};
// The page's rows: a label over the first two columns, its field in the third.
constexpr RowSpans kPageSpans{.label = 2};

// How the three buffer numbers are labelled and bounded for each "Units" value; no number is converted.
struct UnitsPresentation {
    const char* bufferLabel;
    const char* initialLabel;
    const char* targetLabel;
    int bufferMaximum;
    int bufferStep;
    int vbvMaximum;
    int vbvStep;
};

// Indexed by the ids the constructor gives the unit radios, so rows and ids must keep the same
// order. QT_TRANSLATE_NOOP only marks a text for extraction; showUnits translates it when it is
// needed, under the same context. The buffer limits of the first two rows describe the same size:
// 10,000,000 bytes times 8 is 80,000,000 bits, and the step of 1024 bytes is 8192 bits.
constexpr std::array<UnitsPresentation, 3> kUnitsPresentations{{
    {QT_TRANSLATE_NOOP("IBitratePage", "Bitrate buffer [bytes]"),
     QT_TRANSLATE_NOOP("IBitratePage", "VBV buffer initial [%]"),
     QT_TRANSLATE_NOOP("IBitratePage", "VBV buffer target [%]"), 10000000, 1024, 100, 1},
    {QT_TRANSLATE_NOOP("IBitratePage", "Bitrate buffer [bits]"),
     QT_TRANSLATE_NOOP("IBitratePage", "VBV buffer initial [bits]"),
     QT_TRANSLATE_NOOP("IBitratePage", "VBV buffer target [bits]"), 80000000, 8192, 80000000, 8192},
    {QT_TRANSLATE_NOOP("IBitratePage", "Bitrate buffer [bits]"),
     QT_TRANSLATE_NOOP("IBitratePage", "VBV buffer initial [90 kHz]"),
     QT_TRANSLATE_NOOP("IBitratePage", "VBV buffer target [90 kHz]"), 80000000, 8192, 10000000, 1},
}};

// The label without a unit. retranslateUi and the fallback in showUnits share it, so both show the
// same text.
QString bufferLabelText() {
    return QCoreApplication::translate("IBitratePage", "Bitrate buffer");
}
QString vbvInitialLabelText() {
    return QCoreApplication::translate("IBitratePage", "VBV buffer initial");
}
QString vbvTargetLabelText() {
    return QCoreApplication::translate("IBitratePage", "VBV buffer target");
}

QFrame* sectionLine(QWidget* parent, const char* name) {
    QFrame* line = makeLine(parent, name);
    line->setMinimumHeight(16);
    return line;
}

} // namespace

// Fills in the form's pointers while laying out one three-column grid, rows 0 to 16. The widgets
// are created from top to bottom because Qt's default tab order follows the order of creation.
void IBitratePage::setupUi(QFrame* page) {
    setUpPageFrame(page, "IBitratePage", 339, 784);
    gridLayout = makeLayout<QGridLayout>("gridLayout", page);

    brModeLabel = makeLabel(page, "brModeLabel");
    bitrateModeList = new QComboBox(page);
    bitrateModeList->setObjectName("bitrateModeList");
    bitrateModeList->setMinimumWidth(140);
    bitrateModeList->setMaximumWidth(240);
    bitrateModeList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    // The mode row divides the columns differently from the rows below: its label is in column 0
    // and the list in columns 1 and 2. With kPageSpans a label takes columns 0 and 1 and its field
    // column 2.
    addGridRow(gridLayout, 0, {brModeLabel, {bitrateModeList, 2}});
    brModeLabel->setBuddy(bitrateModeList);
    addSpinRows(page, gridLayout, kPageSpans,
                {{1,
                  makeLabel,
                  {&targetRateLabel, "targetRateLabel"},
                  {&targetRateSpin, "targetRateSpin"},
                  kRateSpin},
                 {2, makeLabel, {&maxRateLabel, "maxRateLabel"}, {&maxRateSpin, "maxRateSpin"}, kRateSpin}});
    targetRateSpin->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // StrongFocus accepts Tab and clicks but leaves out the wheel, so scrolling over these boxes
    // does not move the focus into them.
    for (QSpinBox* spin : {targetRateSpin, maxRateSpin})
        spin->setFocusPolicy(Qt::StrongFocus);

    groupBox_2 = makeGroupBox(page, "groupBox_2");
    gridLayout1 = makeLayout<QGridLayout>("gridLayout1", groupBox_2);
    groupBox = makeGroupBox(groupBox_2, "groupBox");
    gridLayout2 = makeLayout<QGridLayout>("gridLayout2", groupBox);
    // Holds the addresses of the form's members, so the loop can store each new radio in its own
    // field.
    const struct {
        QRadioButton** radio;
        const char* name;
    } unitsRadios[] = {
        {&units1Radio, "units1Radio"}, {&units2Radio, "units2Radio"}, {&units3Radio, "units3Radio"}};
    for (int row = 0; const auto& units : unitsRadios) {
        *units.radio = new QRadioButton(groupBox);
        (*units.radio)->setObjectName(units.name);
        gridLayout2->addWidget(*units.radio, row++, 0);
    }
    units1Radio->setLayoutDirection(Qt::LeftToRight);
    gridLayout1->addWidget(groupBox, 0, 0, 1, 2);

    // The default spans put a label in column 0 and its box in column 1, matching the two columns
    // the Units group covers above them.
    addSpinRows(groupBox_2, gridLayout1, {},
                {{1,
                  makeWrappingLabel,
                  {&bitrateBufferLabel, "bitrateBufferLabel"},
                  {&bitrateBufferSpin, "bitrateBufferSpin"},
                  kBufferSpin},
                 {2,
                  makeWrappingLabel,
                  {&vbvInitialLabel, "vbvInitialLabel"},
                  {&vbvInitialSpin, "vbvInitialSpin"},
                  kBufferSpin},
                 {3,
                  makeWrappingLabel,
                  {&vbvTargetLabel, "vbvTargetLabel"},
                  {&vbvTargetSpin, "vbvTargetSpin"},
                  kBufferSpin}});
    bitrateBufferSpin->setLayoutDirection(Qt::LeftToRight);
    // Three columns wide: the two of a kPageSpans label plus the one of its field.
    gridLayout->addWidget(groupBox_2, 3, 0, 1, 3);

    hrdCheck = makeCheck(page, "hrdCheck");
    gridLayout->addWidget(hrdCheck, 4, 0, 1, 2);
    line_2 = sectionLine(page, "line_2");
    gridLayout->addWidget(line_2, 5, 0, 1, 3);

    addSpinRows(
        page, gridLayout, kPageSpans,
        {{6, makeWrappingLabel, {&iSizeLabel, "iSizeLabel"}, {&iSizeSpin, "iSizeSpin"}, kBufferSpin},
         {7, makeWrappingLabel, {&pSizeLabel, "pSizeLabel"}, {&pSizeSpin, "pSizeSpin"}, kBufferSpin},
         {8, makeWrappingLabel, {&bSizeLabel, "bSizeLabel"}, {&bSizeSpin, "bSizeSpin"}, kBufferSpin},
         {9, makeWrappingLabel, {&brSizeLabel, "brSizeLabel"}, {&brSizeSpin, "brSizeSpin"}, kBufferSpin}});

    line_3 = sectionLine(page, "line_3");
    gridLayout->addWidget(line_3, 10, 0, 1, 3);

    addSpinRows(
        page, gridLayout, kPageSpans,
        {{11, makeWrappingLabel, {&quantILabel, "quantILabel"}, {&quantISpin, "quantISpin"}, kQuantSpin},
         {12, makeWrappingLabel, {&quantPLabel, "quantPLabel"}, {&quantPSpin, "quantPSpin"}, kQuantSpin},
         {13, makeWrappingLabel, {&quantBLabel, "quantBLabel"}, {&quantBSpin, "quantBSpin"}, kQuantSpin},
         {14,
          makeWrappingLabel,
          {&maxQuantLabel, "maxQuantLabel"},
          {&maxQuantSpin, "maxQuantSpin"},
          kQuantLimitSpin},
         {15,
          makeWrappingLabel,
          {&minQuantLabel, "minQuantLabel"},
          {&minQuantSpin, "minQuantSpin"},
          kQuantLimitSpin}});

    // Row 16 lies below the last quantizer row and takes up the spare height, so the rows above
    // are not stretched apart.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 16, 0);

    // Must follow the creation of the widgets, since it writes texts through the form's pointers
    // without checking them.
    retranslateUi(page);
    // Connects slots named in Qt's on_object_signal pattern. The slotChange methods do not follow
    // it and are handed to bindSettings instead.
    QMetaObject::connectSlotsByName(page);
}

void IBitratePage::retranslateUi(QFrame* page) {
    page->setWindowTitle(QCoreApplication::translate("IBitratePage", "Bitrate Page"));
    brModeLabel->setText(QCoreApplication::translate("IBitratePage", "Bitrate Mode"));
    targetRateLabel->setText(QCoreApplication::translate("IBitratePage", "Target Bitrate (bps)"));
    maxRateLabel->setText(QCoreApplication::translate("IBitratePage", "Max bitrate (bps)"));
    groupBox_2->setTitle(QCoreApplication::translate("IBitratePage", "Buffers"));
    groupBox->setTitle(QCoreApplication::translate("IBitratePage", "Units"));
    units1Radio->setText(
        QCoreApplication::translate("IBitratePage", "Bitrate buffer [bytes], VBV buffers [%]"));
    units2Radio->setText(
        QCoreApplication::translate("IBitratePage", "Bitrate buffer [bits], VBV buffers [bits]"));
    units3Radio->setText(
        QCoreApplication::translate("IBitratePage", "Bitrate buffer [bits], VBV buffers [90  kHz clock]"));
    // The three buffer labels lose their unit here and get it back when the next state reaches
    // showUnits.
    bitrateBufferLabel->setText(bufferLabelText());
    vbvInitialLabel->setText(vbvInitialLabelText());
    vbvTargetLabel->setText(vbvTargetLabelText());
    hrdCheck->setText(QCoreApplication::translate("IBitratePage", "HRD conformance"));
    iSizeLabel->setText(QCoreApplication::translate("IBitratePage", "Maximum I-frame size"));
    pSizeLabel->setText(QCoreApplication::translate("IBitratePage", "Maximum P-frame size"));
    bSizeLabel->setText(QCoreApplication::translate("IBitratePage", "Maximum B-frame size"));
    brSizeLabel->setText(QCoreApplication::translate("IBitratePage", "Maximum Br-frame size"));
    quantILabel->setText(QCoreApplication::translate("IBitratePage", "Quantizer I-frames"));
    quantPLabel->setText(QCoreApplication::translate("IBitratePage", "Quantizer P-frames"));
    quantBLabel->setText(QCoreApplication::translate("IBitratePage", "Quantizer B-frames"));
    maxQuantLabel->setText(QCoreApplication::translate("IBitratePage", "Maximum Quantizer"));
    minQuantLabel->setText(QCoreApplication::translate("IBitratePage", "Minimum Quantizer"));
}

// The form has to be built first, because the button group and the bindings take its pointers.
BitratePage::BitratePage(QWidget* parent) : SectionPage(parent) {
    form_.setupUi(this);

    // The explicit ids are what slotChangeUnits sends and what showUnits uses as an index. Without
    // them QButtonGroup would hand out negative ids, which showUnits treats as unknown.
    unitsGroup_.addButton(form_.units1Radio, 0);
    unitsGroup_.addButton(form_.units2Radio, 1);
    unitsGroup_.addButton(form_.units3Radio, 2);
    unitsGroup_.setExclusive(true);

    using P = BitratePage;
    // Ties a setting's name to its widget and its change slot. The other methods name a setting by
    // its widget, through keyOf, so a new control needs its row here before they can refer to it.
    bindSettings({
        {"Bitrate Mode", form_.bitrateModeList, &P::slotChangeBitrateMode},
        {"Target Bitrate", form_.targetRateSpin, &P::slotChangeTargetRate},
        {"Max Bitrate", form_.maxRateSpin, &P::slotChangeMaxRate},
        {"Bitrate Buffer", form_.bitrateBufferSpin, &P::slotChangeBuffer},
        {"I Size", form_.iSizeSpin, &P::slotChangeISize},
        {"P Size", form_.pSizeSpin, &P::slotChangePSize},
        {"B Size", form_.bSizeSpin, &P::slotChangeBSize},
        {"Br Size", form_.brSizeSpin, &P::slotChangeBrSize},
        {"I Quantizer", form_.quantISpin, &P::slotChangeQuantI},
        {"P Quantizer", form_.quantPSpin, &P::slotChangeQuantP},
        {"B Quantizer", form_.quantBSpin, &P::slotChangeQuantB},
        {"Max Quantizer", form_.maxQuantSpin, &P::slotChangeQuantMax},
        {"Min Quantizer", form_.minQuantSpin, &P::slotChangeQuantMin},
        {"HRD", form_.hrdCheck, &P::slotChangeHRD},
        {"VBV Initial", form_.vbvInitialSpin, &P::slotChangeVBVInitial},
        {"VBV Target", form_.vbvTargetSpin, &P::slotChangeVBVTarget},
        {"Units", &unitsGroup_, &P::slotChangeUnits},
    });
}

void BitratePage::fillLists() {
    // Clearing first lets the list be filled again without doubled entries; the selected item does
    // not survive this.
    form_.bitrateModeList->clear();
    appendItems(form_.bitrateModeList, bitrateModeList());
}

// The target never exceeds the maximum: raising the target past it raises the maximum too.
void BitratePage::slotChangeTargetRate(int value) {
    ConfigState state = changeState(value);
    // With a maximum of 4,000,000, a target of 6,000,000 sets the maximum to 6,000,000 as well,
    // while a target of 4,000,000 leaves it alone. The comparison reads the spin box, so it also
    // works while the maximum's row is hidden.
    if (value > form_.maxRateSpin->value()) {
        state.insert(keyOf(form_.maxRateSpin), value, true);
        showEntry(form_.maxRateSpin, state);
    }
    // Emitted once, after both entries are in place, so a receiver gets the corrected pair
    // together.
    emit stateChanged(state);
}

void BitratePage::slotChangeMaxRate(int value) {
    ConfigState state = changeState(value);
    // The mirror of slotChangeTargetRate: with a target of 6,000,000, lowering the maximum to
    // 4,000,000 pulls the target down to 4,000,000.
    if (value < form_.targetRateSpin->value()) {
        state.insert(keyOf(form_.targetRateSpin), value, true);
        showEntry(form_.targetRateSpin, state);
    }
    emit stateChanged(state);
}

void BitratePage::slotReceiveState(const ConfigState& state) {
    showSettings(state);
    showModeRows(state);
    // An entry that does not convert to a number gives 0, which selects the bytes and percent
    // presentation and not the fallback for unknown units.
    showUnits(state.value(keyOf(&unitsGroup_)).toInt());
}

// Works from the received state and not from the widgets. The mode list, the HRD box, the units
// and the VBV rows are not in the table below, so their visibility is left as it is.
void BitratePage::showModeRows(const ConfigState& state) {
    // The dialog sends its own copies of the mode texts, made through the general translation.
    const QString modeText = state.value(keyOf(form_.bitrateModeList)).toString();
    // A text that matches no mode becomes -1, so an unknown mode is compared like any other number
    // and needs no branch of its own.
    const int mode = bitrateModeList().codeOf(modeText, bitrateModeList().generalTexts()).value_or(-1);
    // Any value other than 1 counts as off.
    const bool hrd = state.value(keyOf(form_.hrdCheck)).toInt() == 1;
    // Variable bitrate with HRD on shows target, maximum and buffer; with HRD off only the target
    // remains of the three. Constant bitrate with HRD on shows target and buffer but no maximum.
    const bool rateControlled = mode == kConstantBitrate || mode == kVariableBitrate;
    // Average quantizer shows the quantizer rows together with the frame size rows; constant
    // quantizer hides the frame sizes.
    const bool quantized = mode == kConstantQuantizer || mode == kAverageQuantizer;

    const struct {
        // An initializer_list does not own its elements. Their storage lives as long as the local
        // table, so a row must not be kept after this method returns.
        std::initializer_list<QWidget*> widgets;
        bool shown;
    } rows[] = {
        {{form_.targetRateLabel, form_.targetRateSpin}, rateControlled},
        {{form_.maxRateLabel, form_.maxRateSpin}, mode == kVariableBitrate && hrd},
        {{form_.bitrateBufferLabel, form_.bitrateBufferSpin}, rateControlled && hrd},
        {{form_.quantILabel, form_.quantISpin, form_.quantPLabel, form_.quantPSpin, form_.quantBLabel,
          form_.quantBSpin, form_.maxQuantLabel, form_.maxQuantSpin, form_.minQuantLabel, form_.minQuantSpin},
         quantized},
        {{form_.iSizeLabel, form_.iSizeSpin, form_.pSizeLabel, form_.pSizeSpin, form_.bSizeLabel,
          form_.bSizeSpin, form_.brSizeLabel, form_.brSizeSpin},
         mode != kConstantQuantizer},
    };
    for (const auto& row : rows)
        for (QWidget* widget : row.widgets)
            widget->setVisible(row.shown);
}

// Runs with the spin boxes' signals live: a value above a new maximum is clamped and leaves as a change.
void BitratePage::showUnits(int units) {
    // Checked before the value is used as an index: 0, 1 and 2 pass, while -1 or 3 goes to the
    // fallback below.
    const bool known = units >= 0 && units < static_cast<int>(kUnitsPresentations.size());
    if (known) {
        const UnitsPresentation& shown = kUnitsPresentations[static_cast<std::size_t>(units)];
        form_.bitrateBufferLabel->setText(QCoreApplication::translate("IBitratePage", shown.bufferLabel));
        form_.vbvInitialLabel->setText(QCoreApplication::translate("IBitratePage", shown.initialLabel));
        form_.vbvTargetLabel->setText(QCoreApplication::translate("IBitratePage", shown.targetLabel));
        // The numbers are not converted. A VBV value of 500,000 bits, for example, becomes 100
        // when percent is chosen, because that is the new maximum.
        form_.bitrateBufferSpin->setMaximum(shown.bufferMaximum);
        form_.vbvInitialSpin->setMaximum(shown.vbvMaximum);
        form_.vbvTargetSpin->setMaximum(shown.vbvMaximum);
        // The step affects the arrows, keys and wheel; a typed value need not be a multiple of it.
        form_.bitrateBufferSpin->setSingleStep(shown.bufferStep);
        form_.vbvInitialSpin->setSingleStep(shown.vbvStep);
        form_.vbvTargetSpin->setSingleStep(shown.vbvStep);
        return;
    }
    // Units no button stands for: the form's own labels and an unbounded range, so nothing is clamped.
    form_.bitrateBufferLabel->setText(bufferLabelText());
    form_.vbvInitialLabel->setText(vbvInitialLabelText());
    form_.vbvTargetLabel->setText(vbvTargetLabelText());
    for (QSpinBox* spin : {form_.bitrateBufferSpin, form_.vbvInitialSpin, form_.vbvTargetSpin}) {
        // The same maximum and step as kBufferSpin, which undoes the limits an earlier known unit
        // may have set.
        spin->setMaximum(INT_MAX);
        spin->setSingleStep(1);
    }
}
