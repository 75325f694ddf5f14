// SPDX-License-Identifier: MIT
#include "pages/SectionPage.h"

#include "pages/SettingTips.h"

#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

using qv::pages::SettingKind;
using qv::pages::SettingRow;

namespace {

// An exclusive group keeps one button on; a value without a button turns them all off.
void checkButtonOf(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = group->checkedButton()) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for one call and then put back as it was.
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(exclusive);
    }
}

} // namespace

SectionPage::SectionPage(QWidget* parent) : QFrame(parent) {}

void SectionPage::bindSettings(std::initializer_list<SettingRow> rows) {
    for (const SettingRow& row : rows) {
        const QString key = QString::fromLatin1(row.key);
        // changeState later finds the key through this map, with the signal's sender as the index.
        // For a button group that is the group itself, not the button clicked.
        keys_.insert(row.widget, key);
        bound_.append({key, row.widget, row.kind});
        // The connector casts this page to the class that the row's slot belongs to, so a row may
        // only name slots of the page's own class.
        row.connectTo(this);
        setSettingTip(row.widget, key);
    }
}

void SectionPage::setSettingTip(QObject* object, const QString& key) {
    const QString tip = qv::pages::settingTip(key);
    QList<QWidget*> widgets;
    // A button group is no widget and has no tooltip, so its buttons take the tip instead. An
    // object that is neither a group nor a widget leaves the list empty, and nothing happens.
    if (auto* group = qobject_cast<QButtonGroup*>(object)) {
        for (QAbstractButton* button : group->buttons())
            widgets.append(button);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widgets.append(widget);
    }
    for (QWidget* widget : widgets) {
        widget->setToolTip(tip);
        // Searches all descendants of the page, so labels inside group boxes are found too. A
        // label gets the tip only if its buddy was set before this call.
        for (QLabel* label : findChildren<QLabel*>())
            if (label->buddy() == widget)
                label->setToolTip(tip);
    }
}

ConfigState SectionPage::changeState(const QVariant& value) const {
    ConfigState state;
    // sender() is valid only while a slot runs in answer to a signal, so this must be called from
    // within such a slot.
    state.insert(keyOf(sender()), value, true);
    return state;
}

void SectionPage::sendChange(const QVariant& value) {
    emit stateChanged(changeState(value));
}

void SectionPage::showSettings(const ConfigState& state) const {
    for (const BoundSetting& setting : bound_)
        showSetting(setting, state);
}

void SectionPage::showEntry(const QObject* widget, const ConfigState& state) const {
    const auto setting = std::find_if(bound_.cbegin(), bound_.cend(),
                                      [widget](const BoundSetting& bound) { return bound.widget == widget; });
    // A widget that was never bound is passed over silently.
    if (setting != bound_.cend())
        showSetting(*setting, state);
}

void SectionPage::showSetting(const BoundSetting& setting, const ConfigState& state) const {
    const ConfigEntry entry = state.entry(setting.key);
    // Without the blocker, setting a value would fire the edit signal and send the received state
    // back out as if the user had changed it. It lasts until the function returns, also on the
    // early return for groups.
    const QSignalBlocker blocker(setting.widget);
    switch (setting.kind) {
    case SettingKind::CheckBox:
        // The casts rely on kind, which the SettingRow constructor sets together with the widget's
        // type.
        static_cast<QCheckBox*>(setting.widget)->setChecked(entry.value.toBool());
        break;
    case SettingKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(setting.widget);
        // findText gives -1 when no item has this text, which clears the selection instead of
        // keeping the old one.
        combo->setCurrentIndex(combo->findText(entry.value.toString()));
        break;
    }
    case SettingKind::SpinBox:
        static_cast<QSpinBox*>(setting.widget)->setValue(entry.value.toInt());
        break;
    case SettingKind::Slider:
        static_cast<QSlider*>(setting.widget)->setValue(entry.value.toInt());
        break;
    case SettingKind::ButtonGroup: {
        // The group is no widget: its buttons follow the entry, the box around them stays as it is.
        auto* group = static_cast<QButtonGroup*>(setting.widget);
        checkButtonOf(group, entry.value.toInt());
        for (QAbstractButton* button : group->buttons())
            button->setEnabled(entry.enabled);
        return;
    }
    }
    // Only real widgets get here; a button group has already returned, since it could not be cast
    // to QWidget.
    static_cast<QWidget*>(setting.widget)->setEnabled(entry.enabled);
}

void SectionPage::appendTexts(QComboBox* combo, const QStringList& texts) {
    for (const QString& text : texts)
        combo->addItem(text);
}
