// SPDX-License-Identifier: MIT
#include "state/SettingsMapping.h"

#include "settings/FrameTiming.h"
#include "settings/StreamPicture.h"
#include "settings/VideoTypes.h"
#include "state/ChoiceLists.h"

#include <QVariant>

namespace qv::state {
namespace {

// Translates between an encoder settings record and the keyed display values that the dialog
// exchanges with its pages, driven by the stateKeys() table. One direction builds a page's state
// from the record, the other writes received entries back, matching texts against the copies in
// choiceTexts_. A frame rate outside the list is remembered when it is shown, so applyState can
// take its text back only after pageState has shown it. A preset choice takes its own path through
// applyState, and a stream import changes the record directly.
bool isInterlaced(int32_t interlaceMode) {
    return interlaceMode == 1 || interlaceMode == 2;
}

// The encoder library's PAL presets follow the 25 Hz family of frame rates.
bool isPalFrameRate(double rate) {
    // All three rates have exact double values, so plain equality is enough; 24.999 does not count
    // as PAL.
    return rate == 12.5 || rate == 25.0 || rate == 50.0;
}

// A slice count of 0 means one slice; more than one switches slicing on.
void applySliceRule(AVCEncoderSettings& record) {
    // Must run after the entries are stored, since they may change slice_arg. A count of 4 gives
    // mode 1; a count of 0 becomes 1 and gives mode 0.
    if (record.slice_arg == 0)
        record.slice_arg = 1;
    record.slice_mode = record.slice_arg > 1 ? 1 : 0;
}

NameTable presetNameTable() {
    NameTable table;
    for (const settings::VideoType& type : settings::kVideoTypes)
        table.insert(QString::fromLatin1(type.name.data(), static_cast<qsizetype>(type.name.size())),
                     type.id);
    return table;
}

} // namespace

SettingsMapping::SettingsMapping(uint32_t dialogFlags)
    : flags_(dialogFlags), presetNames_(presetNameTable()), profileNames_(profileNameTable()),
      levelNames_(levelNameTable()) {}

ConfigState SettingsMapping::presetState(const AVCEncoderSettings& record) const {
    ConfigState state;
    // An id without a name, such as 25, still gets an entry, with an empty text.
    state.insert(QStringLiteral("Video Type"), nameOfId(presetNames_, record.video_type),
                 !isLocked(QV_AVC_DLG_LOCK_PRESET));
    return state;
}

// Not const, because showing a custom frame rate stores its text and value in the mapping.
PageState SettingsMapping::pageState(const AVCEncoderSettings& record, Tab tab) {
    PageState shown;
    for (const StateKey& key : stateKeys())
        if (key.tab == tab)
            insertShownEntry(shown, record, key);
    return shown;
}

void SettingsMapping::insertShownEntry(PageState& shown, const AVCEncoderSettings& record,
                                       const StateKey& key) {
    ConfigState& state = shown.state;
    const QString name = QString::fromLatin1(key.key);
    const bool enabled = !isLocked(key.lockFlag);
    switch (key.kind) {
    case KeyKind::Number:
        state.insert(name, shiftedValue(readIntField(record, key), key.shownOffset), enabled);
        break;
    case KeyKind::Choice: {
        const ChoiceList<int>& list = key.choices();
        int32_t code = readIntField(record, key);
        // A code the list lacks is shown as the fallback, but the record itself keeps its code.
        if (key.hasFallback && list.indexOfCode(code) < 0)
            code = key.fallbackCode;
        const QString text = list.textOf(code, choiceTexts_.of(list));
        // With no fallback, an unknown code has no text, and the key is left out of the state.
        if (!text.isEmpty())
            state.insert(name, text, enabled);
        break;
    }
    case KeyKind::ProfileName:
        state.insert(name, nameOfId(profileNames_, readIntField(record, key)), enabled);
        break;
    case KeyKind::LevelName:
        state.insert(name, nameOfId(levelNames_, readIntField(record, key)), enabled);
        break;
    case KeyKind::FrameRate:
        insertFrameRate(shown, record.frame_rate, key);
        break;
    case KeyKind::FieldOrder: {
        // Progressive pictures have no field order to choose, so it is shown greyed out.
        const ChoiceList<int>& list = key.choices();
        // Any nonzero code is shown as the item for code 1.
        const int32_t code = readIntField(record, key) == 0 ? 0 : 1;
        state.insert(name, list.textOf(code, choiceTexts_.of(list)), isInterlaced(record.interlace_mode));
        break;
    }
    }
}

void SettingsMapping::insertFrameRate(PageState& shown, double rate, const StateKey& key) {
    const QString name = QString::fromLatin1(key.key);
    const qsizetype index = frameRateIndexOf(rate);
    if (index >= 0) {
        // generalTexts() keeps the order of the items, so an index into the list also fits the
        // dialog's copy.
        shown.state.insert(name, choiceTexts_.frameRates().at(index), !isLocked(key.lockFlag));
        return;
    }
    // The lock covers only the rates of the list; a custom rate stays editable.
    customFrameRateText_ = QVariant(rate).toString();
    // Kept beside the text so that storeFrameRate gives back the exact double without parsing the
    // text. The next custom rate shown replaces both.
    customFrameRateValue_ = rate;
    shown.state.insert(name, customFrameRateText_, true);
    shown.customFrameRate = customFrameRateText_;
}

void SettingsMapping::applyState(AVCEncoderSettings& record, const ConfigState& state,
                                 const settings::PresetDefaults& defaults) const {
    const QString restoreKey = QStringLiteral("Restore Preset");
    const QString presetKey = QStringLiteral("Video Type");
    if (state.contains(restoreKey) || state.contains(presetKey)) {
        // The variant follows the rate the record had before the preset.
        const bool pal = isPalFrameRate(record.frame_rate);
        // The restore key wins when both are present, and other entries in the state are ignored.
        // A name not in the table gives id 0, which is H264_BASELINE.
        const QString name = state.value(state.contains(restoreKey) ? restoreKey : presetKey).toString();
        record.video_type = idOfName(presetNames_, name);
        // Without a defaults function only video_type changes.
        if (defaults)
            defaults(record, record.video_type, pal);
        return;
    }

    // Copied before the loop overwrites any field, because followFrameRate needs the old record
    // beside the new one.
    const AVCEncoderSettings before = record;
    // Fields are written in table order, whatever the order of the state. A key missing from the
    // state leaves its field alone.
    for (const StateKey& key : stateKeys()) {
        const QString name = QString::fromLatin1(key.key);
        if (state.contains(name))
            storeEntry(record, key, state.value(name));
    }
    // The dialog shows no timing of its own: it follows the rate and the pulldown.
    settings::followFrameRate(record, before);
    applySliceRule(record);
}

void SettingsMapping::storeEntry(AVCEncoderSettings& record, const StateKey& key,
                                 const QVariant& value) const {
    switch (key.kind) {
    case KeyKind::Number:
        // The negated offset reverses the shift made for showing. A value that is no number
        // converts to 0 before the shift.
        writeIntField(record, key, shiftedValue(value.toInt(), -key.shownOffset));
        break;
    case KeyKind::Choice:
    case KeyKind::FieldOrder: {
        const ChoiceList<int>& list = key.choices();
        // A text that matches no item stores the fallback code, or leaves the field unchanged when
        // the key has none.
        if (const auto code = list.codeOf(value.toString(), choiceTexts_.of(list)))
            writeIntField(record, key, *code);
        else if (key.hasFallback)
            writeIntField(record, key, key.fallbackCode);
        break;
    }
    case KeyKind::ProfileName:
        writeIntField(record, key, idOfName(profileNames_, value.toString()));
        break;
    case KeyKind::LevelName:
        writeIntField(record, key, idOfName(levelNames_, value.toString()));
        break;
    case KeyKind::FrameRate:
        storeFrameRate(record, value.toString());
        break;
    }
}

void SettingsMapping::storeFrameRate(AVCEncoderSettings& record, const QString& text) const {
    // A recorded rate that only came near a list item is stored back as the item's own rate. A
    // text that is neither in the list nor the remembered custom text leaves the rate unchanged.
    if (const auto item = frameRateList().codeOf(text, choiceTexts_.frameRates()))
        record.frame_rate = item->rate;
    else if (!customFrameRateText_.isEmpty() && text == customFrameRateText_)
        record.frame_rate = customFrameRateValue_;
}

ImportedPicture SettingsMapping::importPicture(AVCEncoderSettings& record, const MpegInStreamInfo& info,
                                               const settings::PresetDefaults& defaults) const {
    // Read before takePicture, which may overwrite the rate; moveGopToRateFamily needs the old
    // rate as well as the updated record.
    const double previousRate = record.frame_rate;
    ImportedPicture imported;
    imported.keptLocks = settings::takePicture(info, flags_, record).keptLocks;
    imported.movedGop = settings::moveGopToRateFamily(record, previousRate, defaults);
    return imported;
}

} // namespace qv::state
