// SPDX-License-Identifier: MIT
// Renders the dialog after a file is dropped on its tabs, as a user drops one there, into a PNG: the
// dialog opens on a config file, the drop goes through the dialog's own drag and drop handling, and the
// picture shows the settings and the information window afterwards.

#include "companions/CompanionLibraries.h"
#include "dialog/AVCVideoEncoderDlg.h"
#include "res_avc/ResourceRegistration.h"
#include "settings/SettingsFile.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <cstdio>

namespace {

constexpr uint32_t kFlags =
    QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE | QV_AVC_DLG_MESSAGE_COLOURS;

bool dropOn(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: drop-preview CONFIG DROPPED PICTURE\n");
        return 2;
    }
    if (qv::companions::loadCompanionLibraries() != 0) {
        std::fprintf(stderr, "drop-preview: no encoder library beside the program\n");
        return 1;
    }
    const qv::res::ResourceRegistration resources;
    AVCEncoderSettings settings{};
    if (qv::settings::loadSettingsFile(&settings, argv[1]) != QV_AVC_OK) {
        std::fprintf(stderr, "drop-preview: cannot load %s\n", argv[1]);
        return 1;
    }
    int result = 0;
    {
        AVCVideoEncoderDlg dialog(&settings, kFlags);
        dialog.show();
        QApplication::processEvents();
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        if (tabs == nullptr || !dropOn(tabs, QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "drop-preview: the dialog does not take %s\n", argv[2]);
            result = 1;
        } else {
            QApplication::processEvents();
            if (dialog.grab().save(QString::fromLocal8Bit(argv[3]))) {
                std::printf("%s\n", argv[3]);
            } else {
                std::fprintf(stderr, "drop-preview: cannot write %s\n", argv[3]);
                result = 1;
            }
        }
    }
    qv::companions::releaseCompanionLibraries();
    return result;
}
