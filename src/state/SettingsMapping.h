/* SPDX-License-Identifier: MIT */
#pragma once
// Between a settings record and the states the dialog exchanges with its pages: the states that show a
// record, with the keys the host locked greyed out, and the writing of a received state (a preset's
// included) into a record. Holds what the exchange keeps between two states: the name tables, the texts
// received states are matched against and the last custom frame rate shown.

#include "qv_config_avc/qv_config_avc.h"
#include "qv_config_avc/qv_mpegin.h"
#include "settings/GopFamily.h"
#include "state/ConfigState.h"
#include "state/DialogChoiceTexts.h"
#include "state/NameTables.h"
#include "state/StateKeys.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qv::state {

// The full state of one container page.
struct PageState {
    ConfigState state;
    // The record's frame rate as text when no frame-rate item stands for it: the video format page
    // lists it as an extra item. Empty otherwise.
    QString customFrameRate;
};

// What an import took from a stream's picture settings.
struct ImportedPicture {
    uint32_t keptLocks = 0; // the lock flags that kept a value the stream would have changed
    std::vector<settings::MovedGopField> movedGop; // the GOP fields that followed the new rate family
};

class SettingsMapping {
public:
    // The lock bits (QV_AVC_DLG_LOCK_*) of the dialog option flags grey out the keys they lock. The
    // choice texts are translated now, with the translators installed when the dialog is made.
    explicit SettingsMapping(uint32_t dialogFlags = 0);

    const NameTable& presetNames() const { return presetNames_; }
    const NameTable& profileNames() const { return profileNames_; }
    const NameTable& levelNames() const { return levelNames_; }

    // "Video Type": the name of the record's video type, whatever its other fields say.
    ConfigState presetState(const AVCEncoderSettings& record) const;
    // Every key the page of `tab` shows. A custom frame rate is kept for the states that come back.
    PageState pageState(const AVCEncoderSettings& record, Tab tab);

    // Writes the keys the state holds into the record. "Restore Preset" or "Video Type" instead fill the
    // whole record with that preset's defaults, in the variant of the record's rate; without `defaults`
    // only the video type changes.
    void applyState(AVCEncoderSettings& record, const ConfigState& state,
                    const settings::PresetDefaults& defaults) const;

    // Takes a stream's picture settings into the record but for those the host locked; the GOP follows a
    // change of rate family into the variant `defaults` give.
    ImportedPicture importPicture(AVCEncoderSettings& record, const MpegInStreamInfo& info,
                                  const settings::PresetDefaults& defaults) const;

private:
    bool isLocked(uint32_t lockFlag) const { return (flags_ & lockFlag) != 0; }
    void insertShownEntry(PageState& shown, const AVCEncoderSettings& record, const StateKey& key);
    void insertFrameRate(PageState& shown, double rate, const StateKey& key);
    void storeEntry(AVCEncoderSettings& record, const StateKey& key, const QVariant& value) const;
    void storeFrameRate(AVCEncoderSettings& record, const QString& text) const;

    uint32_t flags_;
    NameTable presetNames_;
    NameTable profileNames_;
    NameTable levelNames_;
    DialogChoiceTexts choiceTexts_;
    QString customFrameRateText_;
    double customFrameRateValue_ = 0.0;
};

} // namespace qv::state
