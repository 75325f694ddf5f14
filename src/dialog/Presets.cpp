// SPDX-License-Identifier: MIT
// The preset chooser: the name tables, the preset combo and the states its controls send.

#include "dialog/AVCVideoEncoderDlg.h"

#include "companions/CompanionLibraries.h"
#include "companions/PresetDescription.h"
#include "settings/VideoTypes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>

void AVCVideoEncoderDlg::fillNameTables() {
    for (const qv::settings::VideoType& type : qv::settings::kVideoTypes)
        presetNames_.insert(QString::fromLatin1(type.name.data(), static_cast<qsizetype>(type.name.size())),
                            type.id);
    profileNames_ = qv::state::profileNameTable();
    levelNames_ = qv::state::levelNameTable();
}

void AVCVideoEncoderDlg::fillPresetList() {
    QComboBox* combo = form_.presetList;
    combo->clear();
    combo->addItems(presetNames_.keys());
    combo->installEventFilter(this);
}

// The combo box builds its open list only when something asks for it, and polishes it before it first
// shows: that is when its viewport starts to be watched for the items' tips.
void AVCVideoEncoderDlg::watchPresetPopup(const QObject* polishedChild) {
    if (presetTipsViewport_ != nullptr || !polishedChild->isWidgetType() ||
        !static_cast<const QWidget*>(polishedChild)->isWindow())
        return;
    QWidget* const viewport = form_.presetList->view()->viewport();
    viewport->installEventFilter(this);
    presetTipsViewport_ = viewport;
}

// An item of the open list gets its description when the user first points at it: the encoder library's
// defaults of all presets are not asked for while nobody looks.
void AVCVideoEncoderDlg::describePresetAt(const QPoint& position) {
    QComboBox* combo = form_.presetList;
    const QModelIndex index = combo->view()->indexAt(position);
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return;
    const auto translate = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    };
    const int videoType = presetNames_.value(index.data(Qt::DisplayRole).toString());
    combo->setItemData(index.row(),
                       QString::fromStdString(qv::companions::describePreset(videoType, translate)),
                       Qt::ToolTipRole);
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

qv::settings::PresetDefaults AVCVideoEncoderDlg::presetDefaults() {
    const H264OutVideoDefaultsFn defaults = qv::companions::encoderDefaultsFunction();
    if (!defaults)
        return {};
    return [defaults](AVCEncoderSettings& record, int32_t videoType, bool pal) {
        defaults(&record, videoType, pal ? 1 : 0);
    };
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
