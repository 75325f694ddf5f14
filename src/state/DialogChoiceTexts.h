/* SPDX-License-Identifier: MIT */
#pragma once
// The dialog's own copies of the choice-list items, translated through the general context when the
// dialog is made; the texts that pages send are matched against these copies. Made per dialog, since a
// host may install another translator between two runs in the same process.

#include "state/ChoiceList.h"

#include <QStringList>

#include <map>

namespace qv::state {

class DialogChoiceTexts {
public:
    // Translates every list that a state key names, and the frame rates, with the translators installed now.
    DialogChoiceTexts();

    // The copy of a list that a state key names.
    const QStringList& of(const ChoiceList<int>& list) const;
    const QStringList& frameRates() const { return frameRates_; }

private:
    std::map<const ChoiceList<int>*, QStringList> lists_;
    QStringList frameRates_;
};

} // namespace qv::state
