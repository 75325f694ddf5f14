/* SPDX-License-Identifier: MIT */
#pragma once
// The machinery every settings page shares: binding the page's table of setting rows (the widget-to-key
// map, the edit signals, the tooltips), the one slot body that turns a user edit into a one-entry state,
// and the showing of received entries with the widget's signals blocked.

#include "pages/SettingRow.h"
#include "state/ChoiceList.h"
#include "state/ConfigState.h"

#include <QFrame>
#include <QList>
#include <QMap>

#include <initializer_list>

class QComboBox;

class SectionPage : public QFrame {
    Q_OBJECT
public:
    explicit SectionPage(QWidget* parent = nullptr);

    // A bound setting: its key, its widget or button group and that widget's kind.
    struct BoundSetting {
        QString key;
        QObject* widget;
        qv::pages::SettingKind kind;
    };
    // The page's settings in the order its rows give them, which is the order they are shown in.
    const QList<BoundSetting>& boundSettings() const { return bound_; }

signals:
    void stateChanged(const ConfigState& state);

protected:
    // Maps each row's widget to its key, connects its edit signal to the row's slot and gives the widget
    // (every button of a group) and the labels that name it the setting's tooltip.
    void bindSettings(std::initializer_list<qv::pages::SettingRow> rows);
    // The tooltip alone, for the page's own controls that no key stands for.
    void setSettingTip(QObject* widget, const QString& key);
    QString keyOf(const QObject* widget) const { return keys_.value(widget); }

    // The common slot body: the sender's key with the new value, enabled, emitted at once.
    void sendChange(const QVariant& value);
    // The same one-entry state, for slots whose rules add further keys before emitting.
    ConfigState changeState(const QVariant& value) const;

    // Shows every bound setting's entry of the state in row order: signals blocked, value set, enabled
    // set, signals unblocked.
    void showSettings(const ConfigState& state) const;
    // The same for one bound widget, for the rules that show a companion value at once.
    void showEntry(const QObject* widget, const ConfigState& state) const;

    // Appends a list's items, translated in the list's context (the page class's own).
    template <typename Code>
    static void appendItems(QComboBox* combo, const ChoiceList<Code>& list) {
        appendTexts(combo, list.translatedTexts());
    }

private:
    void showSetting(const BoundSetting& setting, const ConfigState& state) const;
    static void appendTexts(QComboBox* combo, const QStringList& texts);

    QMap<const QObject*, QString> keys_;
    QList<BoundSetting> bound_;
};
