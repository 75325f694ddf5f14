// SPDX-License-Identifier: MIT
// Renders the bare dialog form once per skin key (F5, F6) into <folder>/form-<skin>.png.

#include "dialog/DialogForm.h"
#include "dialog/Skins.h"
#include "res_avc/ResourceRegistration.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <cstdio>

// Sets up a fresh form for each skin key, applies the skin, shows the dialog and grabs it into a
// PNG. A picture that cannot be written does not stop the next one, but makes the exit status 1; a
// wrong argument count gives 2.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: form-preview <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "form-preview: cannot create %s\n", argv[1]);
        return 1;
    }
    // Declared ahead of the loop, so it exists before the first form is set up and outlives each
    // dialog.
    const qv::res::ResourceRegistration resources;
    int failures = 0;
    for (const int key : {Qt::Key_F5, Qt::Key_F6}) {
        const QString skin = qv::dialog::skinForKey(key).value_or(QString());
        QDialog dialog;
        Ui::IAVCVideoEncoderDlg form;
        form.setupUi(&dialog);
        qv::dialog::applySkin(dialog, skin);
        dialog.show();
        // Lets the pending show and layout events run, so that the grab sees the finished form.
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("form-%1.png").arg(skin));
        if (dialog.grab().save(path)) {
            std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
        } else {
            std::fprintf(stderr, "form-preview: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
