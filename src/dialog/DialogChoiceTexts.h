#pragma once
// The dialog's own copies of the choice-list items, translated once through the general context; the
// texts that pages send are matched against these copies.

#include "state/ChoiceList.h"
#include "state/ChoiceLists.h"

#include <QStringList>

namespace qv::dialog {

const QStringList& dialogTexts(const ChoiceList<int>& list);
const QStringList& dialogTexts(const ChoiceList<state::FrameRate>& list);

} // namespace qv::dialog
