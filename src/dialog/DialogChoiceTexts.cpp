// SPDX-License-Identifier: MIT
#include "dialog/DialogChoiceTexts.h"

#include "dialog/StateKeys.h"
#include "state/ChoiceLists.h"

namespace qv::dialog {

// Translates each choice list once, at construction, and stores the texts under the list's
// address; keys sharing a list share one entry.
DialogChoiceTexts::DialogChoiceTexts() : frameRates_(state::frameRateList().generalTexts()) {
    for (const StateKey& key : stateKeys())
        if (key.choices != nullptr)
            lists_.try_emplace(&key.choices(), key.choices().generalTexts());
}

// Finds by address, so a copy of a list has no entry.
const QStringList& DialogChoiceTexts::of(const ChoiceList<int>& list) const {
    return lists_.at(&list);
}

} // namespace qv::dialog
