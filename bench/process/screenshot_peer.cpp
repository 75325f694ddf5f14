// SPDX-License-Identifier: MIT
// The plain program avcconfig's screenshot is measured against: a QDialog holding the dialog's widget tree
// (the same widgets with the same properties, contents and layouts, the skin's whole style sheet and the
// embedded pictures it names), shown offscreen, grabbed and saved as PNG. The tree comes from a shape file
// that dialog_bench --write-shape wrote. With --scoped, the sheet's rules are given to the widgets they
// style, as the dialog gives them, instead of the whole sheet to the top. Usage: screenshot_peer SHAPE PNG
// [--scoped]

#include "ScopedFloorTree.h"
#include "WidgetTreeFloor.h"
#include "res_avc/ResourceRegistration.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstring>
#include <utility>

int main(int argc, char** argv) {
    const bool scoped = argc == 4 && std::strcmp(argv[3], "--scoped") == 0;
    if (argc != 3 && !scoped)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const qv::res::ResourceRegistration resources;
    std::optional<WidgetTreeShape> shape = readShape(QString::fromLocal8Bit(argv[1]));
    if (!shape || shape->nodes.empty())
        return 1;
    const QString scopedSheet = scoped ? std::exchange(shape->styleSheet, QString()) : QString();
    const std::unique_ptr<QWidget> tree =
        scoped ? buildScopedFloorTree(*shape, scopedSheet) : buildFloorTree(*shape);
    tree->show();
    QCoreApplication::sendPostedEvents();
    return tree->grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
