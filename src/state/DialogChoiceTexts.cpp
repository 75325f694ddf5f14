// SPDX-License-Identifier: MIT
#include "state/DialogChoiceTexts.h"

#include "state/ChoiceLists.h"
#include "state/StateKeys.h"

namespace qv::state {

// Keys the translated copies by list address, so state keys that share a list share one copy.
DialogChoiceTexts::DialogChoiceTexts() : frameRates_(frameRateList().generalTexts()) {
    for (const StateKey& key : stateKeys())
        if (key.choices != nullptr)
            lists_.try_emplace(&key.choices(), key.choices().generalTexts());
}

// Throws std::out_of_range for a list that no state key names.
const QStringList& DialogChoiceTexts::of(const ChoiceList<int>& list) const {
    return lists_.at(&list);
}

} // namespace qv::state
