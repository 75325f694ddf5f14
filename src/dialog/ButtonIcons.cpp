// SPDX-License-Identifier: MIT
#include "dialog/ButtonIcons.h"

#include <QtGui/QPixmap>

namespace qv::dialog {

// Wraps one pixmap in an icon; the path is read as Latin-1 text.
QIcon buttonIcon(const char* path) {
    QIcon icon;
    icon.addPixmap(QPixmap(QString::fromLatin1(path)), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace qv::dialog
