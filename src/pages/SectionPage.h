/* SPDX-License-Identifier: MIT */
#pragma once
// The machinery every settings page shares: the widget-to-key map, the one slot body that turns a user
// edit into a one-entry state, and the showing of received entries with the widget's signals blocked.

#include "state/ChoiceList.h"
#include "state/ConfigState.h"

#include <QFrame>
#include <QMap>

#include <initializer_list>

class QComboBox;

class SectionPage : public QFrame {
    Q_OBJECT
public:
    explicit SectionPage(QWidget* parent = nullptr);

signals:
    void stateChanged(const ConfigState& state);

protected:
    // Maps a widget (or a button group) to its setting's key and gives it, and the labels that name it,
    // the setting's tooltip.
    void mapWidget(const QObject* widget, const QString& key);
    // The tooltip alone, for the page's own controls that no key stands for.
    void setSettingTip(QObject* widget, const QString& key);
    QString keyOf(const QObject* widget) const { return keys_.value(widget); }

    // The common slot body: the sender's key with the new value, enabled, emitted at once.
    void sendChange(const QVariant& value);
    // The same one-entry state, for slots whose rules add further keys before emitting.
    ConfigState changeState(const QVariant& value) const;

    // Shows the widget's entry of the state: signals blocked, value set, enabled set, signals unblocked.
    void showEntry(QWidget* widget, const ConfigState& state) const;
    void showEntries(std::initializer_list<QWidget*> widgets, const ConfigState& state) const;

    // Appends a list's items, translated in the list's context (the page class's own).
    template <typename Code>
    static void appendItems(QComboBox* combo, const ChoiceList<Code>& list) {
        appendTexts(combo, list.translatedTexts());
    }

private:
    static void appendTexts(QComboBox* combo, const QStringList& texts);

    QMap<const QObject*, QString> keys_;
};
