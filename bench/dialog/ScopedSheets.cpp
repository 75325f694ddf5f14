// SPDX-License-Identifier: MIT
#include "ScopedSheets.h"

#include "WidgetTreeFloor.h"
#include "dialog/Skins.h"

#include <QDataStream>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <QWidget>

// Builds the floor tree without a sheet, scopes the given sheet over it and streams the resulting
// non-empty sheets, paired with places taken before scoping.
bool writeScopedSheets(WidgetTreeShape unstyled, const QString& sheet, const QString& path) {
    unstyled.styleSheet.clear();
    const std::unique_ptr<QWidget> tree = buildFloorTree(unstyled);
    const QList<QWidget*> widgets = tree->findChildren<QWidget*>();
    qv::dialog::applyScopedStyleSheet(*tree, sheet);
    QList<QPair<qint32, QString>> sheets;
    if (!tree->styleSheet().isEmpty())
        sheets.append({-1, tree->styleSheet()});
    for (qsizetype place = 0; place < widgets.size(); ++place)
        if (!widgets[place]->styleSheet().isEmpty())
            sheets.append({qint32(place), widgets[place]->styleSheet()});
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << QByteArray("qv-scoped-sheets 1") << sheets;
    return out.status() == QDataStream::Ok && file.commit();
}
