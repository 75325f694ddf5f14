/* SPDX-License-Identifier: MIT */
#pragma once
// A fixed, ordered list of combo box item texts, each standing for one code of a record field. Pages list
// the texts; the dialog turns a chosen text back into its code and a code into its text. Texts are
// translated in the context of the page that lists them, so every copy of a list translates alike.

#include "settings/ChoiceItems.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// An item of the one table in settings/ChoiceItems.h, where the texts are marked for translation.
template <typename Code>
using Choice = qv::settings::Choice<Code>;

template <typename Code>
struct ChoiceList {
    const char* context; // translation context: the class name of the page that lists the items
    std::span<const Choice<Code>> items;

    qsizetype size() const { return static_cast<qsizetype>(items.size()); }

    QStringList texts() const {
        QStringList result;
        for (const auto& item : items)
            result.append(QString::fromLatin1(item.text));
        return result;
    }
    QStringList translatedTexts() const {
        QStringList result;
        for (const auto& item : items)
            result.append(QCoreApplication::translate(context, item.text));
        return result;
    }

    // The texts through the general translation, as the dialog keeps its copies of them.
    QStringList generalTexts() const {
        QStringList result;
        for (const auto& item : items)
            result.append(QObject::tr(item.text));
        return result;
    }

    // The code of the item at index, or nothing for an index outside the list (such as findText's -1).
    std::optional<Code> codeAt(qsizetype index) const {
        if (index < 0 || index >= size())
            return std::nullopt;
        return items[static_cast<std::size_t>(index)].code;
    }
    // The index of the first item with the code, or -1.
    qsizetype indexOfCode(const Code& code) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].code == code)
                return static_cast<qsizetype>(i);
        return -1;
    }
    // Text to code and back through the given copy of the texts (untranslated, translated or the
    // dialog's own), so that a lookup always matches the texts actually shown.
    std::optional<Code> codeOf(const QString& text, const QStringList& shownTexts) const {
        return codeAt(shownTexts.indexOf(text));
    }
    QString textOf(const Code& code, const QStringList& shownTexts) const {
        const qsizetype index = indexOfCode(code);
        return index < 0 || index >= shownTexts.size() ? QString() : shownTexts.at(index);
    }
};
