/* SPDX-License-Identifier: MIT */
#pragma once
// One setting of a section page as one row: the state key it travels under (which is also the key of its
// tooltip), the widget or button group that edits it, and the page's slot the edit goes to. The kind of
// widget follows from the row's constructor, which also picks the signal that reports a user's edit, so
// that a slot whose parameter does not fit the widget fails to compile.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

#include <functional>
#include <utility>

class SectionPage;

namespace qv::pages {

// How a setting's widget shows a received value, and which of its signals carries a user's edit.
enum class SettingKind {
    CheckBox,   // toggled(bool); shows the value's toBool()
    ComboBox,   // textActivated(QString); shows the item whose text equals the value
    SpinBox,    // valueChanged(int); shows the value's toInt(), clamped to the range
    Slider,     // valueChanged(int); likewise
    ButtonGroup // buttonClicked(button), sent as the button's id; shows the button of that id
};

struct SettingRow {
    template <class Page>
    SettingRow(const char* settingKey, QCheckBox* check, void (Page::*slot)(bool))
        : SettingRow(settingKey, check, SettingKind::CheckBox, [check, slot](SectionPage* page) {
              QObject::connect(check, &QCheckBox::toggled, static_cast<Page*>(page), slot);
          }) {}

    template <class Page>
    SettingRow(const char* settingKey, QComboBox* combo, void (Page::*slot)(const QString&))
        : SettingRow(settingKey, combo, SettingKind::ComboBox, [combo, slot](SectionPage* page) {
              QObject::connect(combo, &QComboBox::textActivated, static_cast<Page*>(page), slot);
          }) {}

    template <class Page>
    SettingRow(const char* settingKey, QSpinBox* spin, void (Page::*slot)(int))
        : SettingRow(settingKey, spin, SettingKind::SpinBox, [spin, slot](SectionPage* page) {
              QObject::connect(spin, &QSpinBox::valueChanged, static_cast<Page*>(page), slot);
          }) {}

    template <class Page>
    SettingRow(const char* settingKey, QSlider* slider, void (Page::*slot)(int))
        : SettingRow(settingKey, slider, SettingKind::Slider, [slider, slot](SectionPage* page) {
              QObject::connect(slider, &QSlider::valueChanged, static_cast<Page*>(page), slot);
          }) {}

    template <class Page>
    SettingRow(const char* settingKey, QButtonGroup* group, void (Page::*slot)(QAbstractButton*))
        : SettingRow(settingKey, group, SettingKind::ButtonGroup, [group, slot](SectionPage* page) {
              QObject::connect(group, &QButtonGroup::buttonClicked, static_cast<Page*>(page), slot);
          }) {}

    const char* key;
    QObject* widget;
    SettingKind kind;
    std::function<void(SectionPage*)> connectTo; // connects the widget's edit signal to the page's slot

private:
    SettingRow(const char* rowKey, QObject* rowWidget, SettingKind rowKind,
               std::function<void(SectionPage*)> connector)
        : key(rowKey), widget(rowWidget), kind(rowKind), connectTo(std::move(connector)) {}
};

} // namespace qv::pages
