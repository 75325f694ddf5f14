#include "pages/SectionPage.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

SectionPage::SectionPage(QWidget* parent) : QFrame(parent) {}

ConfigState SectionPage::changeState(const QVariant& value) const {
    ConfigState state;
    state.insert(keyOf(sender()), value, true);
    return state;
}

void SectionPage::sendChange(const QVariant& value) {
    emit stateChanged(changeState(value));
}

void SectionPage::showEntry(QWidget* widget, const ConfigState& state) const {
    const ConfigEntry entry = state.entry(keyOf(widget));
    const QSignalBlocker blocker(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(combo->findText(entry.value.toString()));
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(entry.value.toInt());
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        slider->setValue(entry.value.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setChecked(entry.value.toBool());
    widget->setEnabled(entry.enabled);
}

void SectionPage::showEntries(std::initializer_list<QWidget*> widgets, const ConfigState& state) const {
    for (QWidget* widget : widgets)
        showEntry(widget, state);
}

void SectionPage::appendTexts(QComboBox* combo, const QStringList& texts) {
    for (const QString& text : texts)
        combo->addItem(text);
}
