// SPDX-License-Identifier: MIT
#include "pages/FormParts.h"

#include "pages/RateSpinBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

namespace qv::pages {

// Creates named, preset widgets and places them in grids for the section forms. The builders for
// labelled rows walk a table: they create a label and its field, store both through the addresses
// of the form's members, link them as buddies and let addGridRow place them. The Qt parents own
// the widgets, so the form just keeps pointers. A page that already has an object name keeps it.
void setUpPageFrame(QFrame* page, const char* name, int width, int height) {
    if (page->objectName().isEmpty())
        page->setObjectName(name);
    page->resize(width, height);
    page->setFrameShape(QFrame::Panel);
    page->setFrameShadow(QFrame::Sunken);
}

void addBottomSpacer(QBoxLayout* column) {
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void setUpTopGrid(QWidget* page, QVBoxLayout*& column, QGridLayout*& grid) {
    column = makeLayout<QVBoxLayout>("vboxLayout", page);
    // Made without a parent because the page already has the column as its layout; addLayout then
    // takes the grid over.
    grid = makeLayout<QGridLayout>("gridLayout");
    column->addLayout(grid);
    addBottomSpacer(column);
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(false);
    return label;
}

QLabel* makeWrappingLabel(QWidget* parent, const char* name) {
    QLabel* label = makeLabel(parent, name);
    label->setWordWrap(true);
    return label;
}

QCheckBox* makeCheck(QWidget* parent, const char* name) {
    auto* check = new QCheckBox(parent);
    check->setObjectName(name);
    return check;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const ComboShape& shape) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (shape.fixedPolicy)
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    combo->setFixedWidth(shape.width);
    return combo;
}

QSpinBox* makeSpin(QWidget* parent, const char* name, const SpinShape& shape) {
    QSpinBox* spin = shape.shortRates ? new RateSpinBox(parent) : new QSpinBox(parent);
    spin->setObjectName(name);
    // The range goes first because setValue clamps to it: under QSpinBox's own range of 0 to 99, a
    // starting value of 6000 would end up as 99.
    spin->setRange(shape.minimum, shape.maximum);
    spin->setSingleStep(shape.step);
    spin->setValue(shape.value);
    if (shape.fixedPolicy)
        spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setFixedWidth(shape.width);
    spin->setAlignment(shape.alignment);
    // With tracking off, typing does not emit valueChanged on each keystroke but once the entry is
    // finished, by Enter or by leaving the box.
    spin->setKeyboardTracking(shape.keyboardTracking);
    spin->setGroupSeparatorShown(shape.grouped);
    if (shape.plusMinus)
        spin->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    return spin;
}

QFrame* makeLine(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    return group;
}

void addGridRow(QGridLayout* grid, int row, std::initializer_list<GridCell> cells) {
    int column = 0;
    for (const GridCell& cell : cells) {
        grid->addWidget(cell.widget, row, column, 1, cell.columns);
        // Moves on by the width just used: a label of two columns takes 0 and 1, so its field
        // starts at 2.
        column += cell.columns;
    }
}

void addComboRows(QWidget* parent, QGridLayout* grid, RowSpans spans, const ComboShape& shape,
                  std::initializer_list<ComboRow> rows) {
    for (const ComboRow& row : rows) {
        QLabel* label = *row.label.slot = row.makeLabel(parent, row.label.name);
        QComboBox* combo = *row.combo.slot = makeCombo(parent, row.combo.name, shape);
        label->setBuddy(combo);
        addGridRow(grid, row.row, {{label, spans.label}, {combo, spans.field}});
    }
}

void addSpinRows(QWidget* parent, QGridLayout* grid, RowSpans spans, std::initializer_list<SpinRow> rows) {
    for (const SpinRow& row : rows) {
        // The row's own maker decides whether the label wraps. The new label is stored in the
        // form's member and in the local variable at once.
        QLabel* label = *row.label.slot = row.makeLabel(parent, row.label.name);
        QSpinBox* spin = *row.spin.slot = makeSpin(parent, row.spin.name, row.shape);
        // As a buddy, the box gets the focus when a shortcut key in the label's text is pressed.
        label->setBuddy(spin);
        addGridRow(grid, row.row, {{label, spans.label}, {spin, spans.field}});
    }
}

void addCheckRows(QWidget* parent, QGridLayout* grid, int columns, std::initializer_list<CheckRow> rows) {
    for (const CheckRow& row : rows) {
        QCheckBox* check = *row.check.slot = makeCheck(parent, row.check.name);
        addGridRow(grid, row.row, {{check, columns}});
    }
}

} // namespace qv::pages
