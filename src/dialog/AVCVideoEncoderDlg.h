/* SPDX-License-Identifier: MIT */
#pragma once
// The modal configuration dialog: edits a working copy of the host's settings record through the Basic
// and Advanced pages, lets the encoder library check it and hands it back only when the check passes.

#include "dialog/DialogForm.h"
#include "dialog/InformationWindow.h"
#include "qv_config_avc/qv_config_avc.h"
#include "settings/GopFamily.h"
#include "state/ConfigState.h"
#include "state/SettingsMapping.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class AdvancedPage;
class BasicPage;
class QDragEnterEvent;
class QDropEvent;

class AVCVideoEncoderDlg : public QDialog {
    Q_OBJECT
public:
    AVCVideoEncoderDlg(AVCEncoderSettings* record, uint32_t flags, QWidget* parent = nullptr);
    ~AVCVideoEncoderDlg() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void stateChanged(const ConfigState& state);

public slots:
    void slotAccept();
    void slotReject();
    void slotLoadSettings();
    void slotSaveSettings();
    void slotReceiveState(const ConfigState& state);
    void slotChangePreset(const QString& text);
    void slotRestorePreset();

protected:
    // The file dialogs and message boxes, overridable so that the dialog can be driven without a user.
    // An empty path means the user chose nothing.
    virtual QString chooseLoadFile(const QString& caption, const QString& folder, const QString& filter);
    virtual QString chooseSaveFile(const QString& caption, const QString& folder, const QString& filter);
    virtual bool confirmOverwrite(const QString& title, const QString& question);
    virtual void reportSaveFailure(const QString& title, const QString& message);
    // Tells the user that OK was refused: the application's beep.
    virtual void signalRefusal();

private:
    void addPage(QWidget* page, const QString& title);

    // The preset combo.
    void fillPresetList();
    void watchPresetPopup(const QObject* polishedChild);
    void describePresetAt(const QPoint& position);
    void showPreset();

    // The working copy shown in the preset combo and the pages, and a received state written into it.
    void showSettings();
    void applyState(const ConfigState& state);

    // The encoder library's check and its messages.
    // Whether the working copy as it stands is on screen when the check runs.
    enum class RecordShown { No, Yes };
    // The file warnings come first among the check's warnings.
    bool checkSettings(const QStringList& fileWarnings = {}, RecordShown shown = RecordShown::No);

    // Config files.
    void loadIntoDialog(const QString& path);
    void saveFromDialog(const QString& path);
    void handleDragEnter(QDragEnterEvent* event) const;
    void handleDrop(QDropEvent* event);

    // Video files: their picture settings through the importer library, when one is loaded.
    void importStream(const QString& path);
    // The encoder library's defaults of a preset's variant; empty without the library.
    static qv::settings::PresetDefaults presetDefaults();

    AVCEncoderSettings* hostRecord_ = nullptr;
    AVCEncoderSettings working_{};
    uint32_t flags_ = 0;
    bool checkSuppressed_ = false;
    Ui::IAVCVideoEncoderDlg form_;
    QMap<const QObject*, QString> keys_;
    BasicPage* basicPage_ = nullptr;
    AdvancedPage* advancedPage_ = nullptr;
    const QObject* presetTipsViewport_ = nullptr; // the preset list's open list, once it is built
    // Made with the dialog, so that its choice texts follow the translators installed when it opens.
    qv::state::SettingsMapping mapping_;
    QString lastLoadFolder_ = QStringLiteral("./");
    QString lastSaveFolder_ = QStringLiteral("./");
    std::optional<qv::dialog::InformationWindow> information_; // made once the form is set up
};
