#pragma once
// The dialog's skins: style sheets from the embedded resources, chosen by name or by their key.

#include <QtCore/QString>

#include <optional>

class QWidget;

namespace qv::dialog {

// The skin the dialog starts with.
inline constexpr char kDefaultSkinName[] = "default";

// The style sheet of the named skin, read as Latin-1 text; empty when there is no such skin.
QString skinStyleSheet(const QString& name);

// Sets the named skin's style sheet on the dialog; an unknown name leaves it unstyled.
void applySkin(QWidget& dialog, const QString& name);

// The skin a key selects (a Qt::Key value): F5 the default skin, F6 the metal one.
std::optional<QString> skinForKey(int key);

} // namespace qv::dialog
