#pragma once
// Builders for the widgets the page forms are made of, so each form lists only what sets its widgets apart.

#include <Qt>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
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
};

QLabel* makeLabel(QWidget* parent, const char* name);
// A label beside a field that breaks its text into lines where a language's text is too long for the
// room the field leaves it.
QLabel* makeWrappingLabel(QWidget* parent, const char* name);
QCheckBox* makeCheck(QWidget* parent, const char* name);
// A combo box of fixed width; with a fixed size policy where the form asks for one.
QComboBox* makeCombo(QWidget* parent, const char* name, int width, bool fixedPolicy);
QSpinBox* makeSpin(QWidget* parent, const char* name, const SpinShape& shape);
// A sunken horizontal separator line.
QFrame* makeLine(QWidget* parent, const char* name);

} // namespace qv::pages
