// The plain program avcconfig's screenshot is measured against: a QDialog holding the dialog's widget tree
// (the same widgets with the same properties, contents and layouts, the skin's whole style sheet and the
// embedded pictures it names), shown offscreen, grabbed and saved as PNG. The tree comes from a shape file
// that dialog_bench --write-shape wrote.
// Usage: screenshot_peer SHAPE PNG

#include "WidgetTreeFloor.h"
#include "res_avc/ResourceRegistration.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const qv::res::ResourceRegistration resources;
    const std::optional<WidgetTreeShape> shape = readShape(QString::fromLocal8Bit(argv[1]));
    if (!shape || shape->nodes.empty())
        return 1;
    const std::unique_ptr<QWidget> tree = buildFloorTree(*shape);
    tree->show();
    QCoreApplication::sendPostedEvents();
    return tree->grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
