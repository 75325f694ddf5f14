// SPDX-License-Identifier: MIT
#include "pages/SectionPage.h"

#include "pages/SettingTips.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

SectionPage::SectionPage(QWidget* parent) : QFrame(parent) {}

void SectionPage::mapWidget(const QObject* widget, const QString& key) {
    keys_.insert(widget, key);
    setSettingTip(const_cast<QObject*>(widget), key);
}

void SectionPage::setSettingTip(QObject* object, const QString& key) {
    const QString tip = qv::pages::settingTip(key);
    QList<QWidget*> widgets;
    if (auto* group = qobject_cast<QButtonGroup*>(object)) {
        for (QAbstractButton* button : group->buttons())
            widgets.append(button);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widgets.append(widget);
    }
    for (QWidget* widget : widgets) {
        widget->setToolTip(tip);
        for (QLabel* label : findChildren<QLabel*>())
            if (label->buddy() == widget)
                label->setToolTip(tip);
    }
}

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
