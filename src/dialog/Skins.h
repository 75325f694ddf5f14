/* SPDX-License-Identifier: MIT */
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

// Gives each rule of `sheet` to the widgets of `top` its selectors start from (an object name or a class),
// and to no others: a widget that no rule styles keeps the native style and costs nothing to polish. A
// rule starting from a widget inside another rule's widget goes to the outer one with it, so rules that
// meet on one widget stay in one sheet and weigh against each other as in the whole sheet. The sheets a
// previous call set go first. Call it once `top` holds every widget it shows.
void applyScopedStyleSheet(QWidget& top, const QString& sheet);

// The named skin's sheet, scoped as above; an unknown name leaves the dialog unstyled.
void applySkin(QWidget& dialog, const QString& name);

// The skin a key selects (a Qt::Key value): F5 the default skin, F6 the metal one.
std::optional<QString> skinForKey(int key);

} // namespace qv::dialog
