#include "dialog/Skins.h"

#include "res_avc/ResourcePaths.h"

#include <QtCore/QFile>
#include <QtWidgets/QWidget>

#include <array>

namespace qv::dialog {

namespace {

struct SkinKey {
    Qt::Key key;
    const char* skinName;
};

constexpr std::array kSkinKeys{
    SkinKey{Qt::Key_F5, kDefaultSkinName},
    SkinKey{Qt::Key_F6, "metal"},
};

} // namespace

QString skinStyleSheet(const QString& name) {
    QFile file(QString::fromLatin1(qv::res::kSkinPrefix) + name + QString::fromLatin1(qv::res::kSkinSuffix));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(file.readAll());
}

void applySkin(QWidget& dialog, const QString& name) {
    dialog.setStyleSheet(skinStyleSheet(name));
}

std::optional<QString> skinForKey(int key) {
    for (const auto& entry : kSkinKeys) {
        if (entry.key == key) {
            return QString::fromLatin1(entry.skinName);
        }
    }
    return std::nullopt;
}

} // namespace qv::dialog
