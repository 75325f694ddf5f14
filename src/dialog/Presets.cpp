// The preset chooser: the name tables, the preset combo and the states its controls send.

#include "dialog/AVCVideoEncoderDlg.h"

#include "companions/CompanionLibraries.h"
#include "settings/VideoTypes.h"

#include <QComboBox>

void AVCVideoEncoderDlg::fillNameTables() {
    for (const qv::settings::VideoType& type : qv::settings::kVideoTypes)
        presetNames_.insert(QString::fromLatin1(type.name.data(), static_cast<qsizetype>(type.name.size())),
                            type.id);
    profileNames_ = qv::state::profileNameTable();
    levelNames_ = qv::state::levelNameTable();
}

void AVCVideoEncoderDlg::fillPresetList() {
    form_.presetList->clear();
    form_.presetList->addItems(presetNames_.keys());
}

// The combo names the record's video type, whatever the other fields say.
void AVCVideoEncoderDlg::showPreset() {
    const QString name = qv::state::nameOfId(presetNames_, working_.video_type);
    QComboBox* combo = form_.presetList;
    combo->blockSignals(true);
    combo->setCurrentIndex(combo->findText(name));
    combo->setEnabled(!isLocked(QV_AVC_DLG_LOCK_PRESET));
    combo->blockSignals(false);
}

void AVCVideoEncoderDlg::applyPreset(const QString& name, int32_t pal) {
    working_.video_type = qv::state::idOfName(presetNames_, name);
    if (const H264OutVideoDefaultsFn defaults = qv::companions::encoderDefaultsFunction())
        defaults(&working_, working_.video_type, pal);
}

void AVCVideoEncoderDlg::slotChangePreset(const QString& text) {
    ConfigState state;
    state.insert(keys_.value(sender()), text, true);
    emit stateChanged(state);
}

void AVCVideoEncoderDlg::slotRestorePreset() {
    ConfigState state;
    state.insert(keys_.value(sender()), form_.presetList->currentText(), true);
    emit stateChanged(state);
}
