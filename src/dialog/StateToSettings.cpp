// SPDX-License-Identifier: MIT
// Writing a received state into the working copy; a preset replaces the whole record.

#include "dialog/AVCVideoEncoderDlg.h"

#include "settings/FrameTiming.h"
#include "state/ChoiceLists.h"

using qv::dialog::KeyKind;
using qv::dialog::StateKey;

namespace {

// The encoder library's PAL presets follow the 25 Hz family of frame rates.
bool isPalFrameRate(double rate) {
    // Exact comparison works because 12.5, 25 and 50 have exact binary forms; a nearby rate such
    // as 24.99 does not count.
    return rate == 12.5 || rate == 25.0 || rate == 50.0;
}

// A slice count of 0 means one slice; more than one switches slicing on.
void applySliceRule(AVCEncoderSettings& record) {
    if (record.slice_arg == 0)
        record.slice_arg = 1;
    // Derived anew each time: 4 slices give mode 1, while 1 gives mode 0.
    record.slice_mode = record.slice_arg > 1 ? 1 : 0;
}

} // namespace

void AVCVideoEncoderDlg::applyState(const ConfigState& state) {
    const int32_t pal = isPalFrameRate(working_.frame_rate) ? 1 : 0;

    const QString restoreKey = QStringLiteral("Restore Preset");
    const QString presetKey = QStringLiteral("Video Type");
    if (state.contains(restoreKey) || state.contains(presetKey)) {
        const QString name = state.value(state.contains(restoreKey) ? restoreKey : presetKey).toString();
        applyPreset(name, pal);
        showSettings();
        return;
    }

    const AVCEncoderSettings before = working_;
    for (const StateKey& key : qv::dialog::stateKeys()) {
        const QString name = QString::fromLatin1(key.key);
        if (state.contains(name))
            storeEntry(key, state.value(name));
    }
    // The dialog shows no timing of its own: it follows the rate and the pulldown.
    qv::settings::followFrameRate(working_, before);
    applySliceRule(working_);
    showSettings();
}

void AVCVideoEncoderDlg::storeEntry(const StateKey& key, const QVariant& value) {
    switch (key.kind) {
    case KeyKind::Number:
        writeIntField(working_, key, qv::dialog::shiftedValue(value.toInt(), -key.shownOffset));
        break;
    case KeyKind::Choice:
    case KeyKind::FieldOrder: {
        const ChoiceList<int>& list = key.choices();
        if (const auto code = list.codeOf(value.toString(), choiceTexts_.of(list)))
            writeIntField(working_, key, *code);
        else if (key.hasFallback)
            writeIntField(working_, key, key.fallbackCode);
        break;
    }
    case KeyKind::ProfileName:
        writeIntField(working_, key, qv::state::idOfName(profileNames_, value.toString()));
        break;
    case KeyKind::LevelName:
        writeIntField(working_, key, qv::state::idOfName(levelNames_, value.toString()));
        break;
    case KeyKind::FrameRate:
        storeFrameRate(value.toString());
        break;
    }
}

// The listed rates are tried first, then the custom text last shown. That text maps back to the
// remembered double instead of being parsed, so no precision is lost; any other text keeps the
// current rate.
void AVCVideoEncoderDlg::storeFrameRate(const QString& text) {
    const ChoiceList<qv::state::FrameRate>& list = qv::state::frameRateList();
    if (const auto item = list.codeOf(text, choiceTexts_.frameRates()))
        working_.frame_rate = item->rate;
    else if (!customFrameRateText_.isEmpty() && text == customFrameRateText_)
        working_.frame_rate = customFrameRateValue_;
}
