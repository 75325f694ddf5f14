/* SPDX-License-Identifier: MIT */
#pragma once
// Builders for the widgets the page forms are made of, so each form lists only what sets its widgets apart.

#include <Qt>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace qv::pages {

struct SpinShape {
    int minimum = 0;
    int maximum = 99;
    int value = 0;
    int width = 140;
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    bool keyboardTracking = true;
    bool plusMinus = false;
    bool fixedPolicy = false;
    int step = 1;
    bool grouped = false;    // digits grouped in the user's locale (20,000,000 or 20.000.000)
    bool shortRates = false; // also takes 25M, 8000k, 1.5M
};

struct ComboShape {
    int width = 140;
    bool fixedPolicy = false;
};

using LabelMaker = QLabel* (*)(QWidget* parent, const char* name);

// The sunken panel every section page is drawn as, under its form's name and size.
void setUpPageFrame(QFrame* page, const char* name, int width, int height);

// A named layout: the parent's own layout where a parent is given, one to nest in another otherwise.
template <class Layout>
Layout* makeLayout(const char* name, QWidget* parent = nullptr) {
    auto* layout = new Layout(parent);
    layout->setObjectName(name);
    return layout;
}

// The spacer under a page's rows that keeps them at the top.
void addBottomSpacer(QBoxLayout* column);
// A page whose rows are one grid: the page's column holds the grid, then the spacer beneath it.
void setUpTopGrid(QWidget* page, QVBoxLayout*& column, QGridLayout*& grid);

QLabel* makeLabel(QWidget* parent, const char* name);
// A label beside a field that breaks its text into lines where a language's text is too long for the
// room the field leaves it.
QLabel* makeWrappingLabel(QWidget* parent, const char* name);
QCheckBox* makeCheck(QWidget* parent, const char* name);
QComboBox* makeCombo(QWidget* parent, const char* name, const ComboShape& shape);
QSpinBox* makeSpin(QWidget* parent, const char* name, const SpinShape& shape);
// A sunken horizontal separator line.
QFrame* makeLine(QWidget* parent, const char* name);
QGroupBox* makeGroupBox(QWidget* parent, const char* name);

// A widget of a grid row with the number of columns it takes.
struct GridCell {
    GridCell(QWidget* cellWidget, int cellColumns = 1) : widget(cellWidget), columns(cellColumns) {}
    QWidget* widget;
    int columns;
};

// Lays the widgets out from the first column on, one after the other.
void addGridRow(QGridLayout* grid, int row, std::initializer_list<GridCell> cells);

// How many columns a table's labels and fields take; each field starts where its label ends.
struct RowSpans {
    int label = 1;
    int field = 1;
};

// The form's member a widget or layout is kept in, and the object name it is made under.
template <class Part>
struct FormMember {
    Part** slot;
    const char* name;
};

// A grid row of a form: a label and the combo box it names.
struct ComboRow {
    int row;
    LabelMaker makeLabel;
    FormMember<QLabel> label;
    FormMember<QComboBox> combo;
};

// A grid row of a form: a label and the spin box it names.
struct SpinRow {
    int row;
    LabelMaker makeLabel;
    FormMember<QLabel> label;
    FormMember<QSpinBox> spin;
    SpinShape shape;
};

// A grid row of a form holding one check box.
struct CheckRow {
    int row;
    FormMember<QCheckBox> check;
};

// Each row's label is made before its field, row after row, so that the focus moves down the form.
void addComboRows(QWidget* parent, QGridLayout* grid, RowSpans spans, const ComboShape& shape,
                  std::initializer_list<ComboRow> rows);
void addSpinRows(QWidget* parent, QGridLayout* grid, RowSpans spans, std::initializer_list<SpinRow> rows);
// Each check box over `columns` columns from the first.
void addCheckRows(QWidget* parent, QGridLayout* grid, int columns, std::initializer_list<CheckRow> rows);

} // namespace qv::pages
