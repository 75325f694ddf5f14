// SPDX-License-Identifier: MIT
// The plain program avcconfig's screenshot is measured against: a widget tree that looks like the dialog
// (the same widgets with the same properties, contents and layouts, the skin's whole style sheet on its top
// and the skin's pictures compiled in), shown offscreen, grabbed and saved as PNG the way avcconfig saves
// one: libpng, 8-bit RGB rows without a row filter, zlib level 2, written through a QSaveFile. It carries
// none of the module's code. The tree comes from a shape file that dialog_bench --write-shape wrote. With
// --scoped, the widgets get the sheets the dialog's scoping gives them (SHAPE.scoped, written beside the
// shape) instead of the whole sheet on the top. Usage: screenshot_peer SHAPE PNG [--scoped]

#include "WidgetTreeFloor.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <utility>

namespace {

constexpr int kZlibLevel = 2;

void appendToBuffer(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(size));
}

void flushNothing(png_structp) {}

// libpng jumps back here on an error; nothing in this function needs a destructor.
bool encodeRows(png_structp png, png_infop info, const QImage& rgb, QByteArray& buffer) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &buffer, appendToBuffer, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kZlibLevel);
    png_write_info(png, info);
    for (int row = 0; row < rgb.height(); ++row)
        png_write_row(png, rgb.constScanLine(row));
    png_write_end(png, info);
    return true;
}

bool savePng(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    QByteArray buffer;
    const bool encoded = info != nullptr && encodeRows(png, info, rgb, buffer);
    png_destroy_write_struct(&png, &info);
    QSaveFile file(path);
    return encoded && file.open(QIODevice::WriteOnly) && file.write(buffer) == buffer.size() && file.commit();
}

// The sheets of the scoped skin: a widget's place (-1 the top, otherwise its index among the top's
// descendants in findChildren's order, counted before any sheet is set) and its sheet.
bool setScopedSheets(QWidget& top, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    QByteArray magic;
    QList<QPair<qint32, QString>> sheets;
    in >> magic >> sheets;
    if (in.status() != QDataStream::Ok || magic != "qv-scoped-sheets 1")
        return false;
    const QList<QWidget*> widgets = top.findChildren<QWidget*>();
    for (const auto& [place, sheet] : sheets) {
        if (place < -1 || place >= widgets.size())
            return false;
        (place < 0 ? &top : widgets[place])->setStyleSheet(sheet);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool scoped = argc == 4 && std::strcmp(argv[3], "--scoped") == 0;
    if (argc != 3 && !scoped)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString shapePath = QString::fromLocal8Bit(argv[1]);
    std::optional<WidgetTreeShape> shape = readShape(shapePath);
    if (!shape || shape->nodes.empty())
        return 1;
    if (scoped)
        shape->styleSheet.clear();
    const std::unique_ptr<QWidget> tree = buildFloorTree(*shape);
    if (scoped && !setScopedSheets(*tree, shapePath + QStringLiteral(".scoped")))
        return 1;
    tree->show();
    QCoreApplication::sendPostedEvents();
    return savePng(tree->grab().toImage(), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
