// SPDX-License-Identifier: MIT
// Showing the working copy: the preset combo and one full state for each container page.

#include "dialog/AVCVideoEncoderDlg.h"

#include "pages/AdvancedPage.h"
#include "pages/BasicPage.h"
#include "state/ChoiceLists.h"

#include <QVariant>

using qv::dialog::KeyKind;
using qv::dialog::StateKey;
using qv::dialog::Tab;

namespace {

bool isInterlaced(int32_t interlaceMode) {
    return interlaceMode == 1 || interlaceMode == 2;
}

} // namespace

void AVCVideoEncoderDlg::showSettings() {
    showPreset();
    // Each state is built only when its page is about to show it: a page may send a state back while
    // showing (a clamped buffer value), and the next state must see the record that results.
    const ConfigState basic = shownState(Tab::Basic);
    if (basicPage_ != nullptr)
        basicPage_->slotReceiveState(basic);
    const ConfigState advanced = shownState(Tab::Advanced);
    if (advancedPage_ != nullptr)
        advancedPage_->slotReceiveState(advanced);
}

ConfigState AVCVideoEncoderDlg::shownState(Tab tab) {
    ConfigState state;
    for (const StateKey& key : qv::dialog::stateKeys())
        if (key.tab == tab)
            insertShownEntry(state, key);
    return state;
}

void AVCVideoEncoderDlg::insertShownEntry(ConfigState& state, const StateKey& key) {
    const QString name = QString::fromLatin1(key.key);
    const bool enabled = !isLocked(key.lockFlag);
    switch (key.kind) {
    case KeyKind::Number:
        state.insert(name, qv::dialog::shiftedValue(readIntField(working_, key), key.shownOffset), enabled);
        break;
    case KeyKind::Choice: {
        const ChoiceList<int>& list = key.choices();
        int32_t code = readIntField(working_, key);
        if (key.hasFallback && list.indexOfCode(code) < 0)
            code = key.fallbackCode;
        const QString text = list.textOf(code, choiceTexts_.of(list));
        if (!text.isEmpty())
            state.insert(name, text, enabled);
        break;
    }
    case KeyKind::ProfileName:
        state.insert(name, qv::state::nameOfId(profileNames_, readIntField(working_, key)), enabled);
        break;
    case KeyKind::LevelName:
        state.insert(name, qv::state::nameOfId(levelNames_, readIntField(working_, key)), enabled);
        break;
    case KeyKind::FrameRate:
        insertFrameRate(state, key);
        break;
    case KeyKind::FieldOrder:
        insertFieldOrder(state, key);
        break;
    }
}

void AVCVideoEncoderDlg::insertFrameRate(ConfigState& state, const StateKey& key) {
    const QString name = QString::fromLatin1(key.key);
    const double rate = working_.frame_rate;
    const qsizetype index = qv::state::frameRateIndexOf(rate);
    if (index >= 0) {
        state.insert(name, choiceTexts_.frameRates().at(index), !isLocked(key.lockFlag));
        return;
    }
    // The lock covers only the rates of the list; a custom rate stays editable.
    customFrameRateText_ = QVariant(rate).toString();
    customFrameRateValue_ = rate;
    state.insert(name, customFrameRateText_, true);
    if (basicPage_ != nullptr)
        basicPage_->addFramerateItem(customFrameRateText_);
}

// Progressive pictures have no field order to choose, so it is shown greyed out.
void AVCVideoEncoderDlg::insertFieldOrder(ConfigState& state, const StateKey& key) const {
    const ChoiceList<int>& list = key.choices();
    const int32_t code = readIntField(working_, key) == 0 ? 0 : 1;
    state.insert(QString::fromLatin1(key.key), list.textOf(code, choiceTexts_.of(list)),
                 isInterlaced(working_.interlace_mode));
}
