#include "pages/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>

namespace qv::pages {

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

QComboBox* makeCombo(QWidget* parent, const char* name, int width, bool fixedPolicy) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (fixedPolicy)
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    combo->setFixedWidth(width);
    return combo;
}

QSpinBox* makeSpin(QWidget* parent, const char* name, const SpinShape& shape) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(shape.minimum, shape.maximum);
    spin->setSingleStep(shape.step);
    spin->setValue(shape.value);
    if (shape.fixedPolicy)
        spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setFixedWidth(shape.width);
    spin->setAlignment(shape.alignment);
    spin->setKeyboardTracking(shape.keyboardTracking);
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

} // namespace qv::pages
