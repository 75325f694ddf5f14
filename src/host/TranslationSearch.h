/* SPDX-License-Identifier: MIT */
#pragma once
// Where the translation file and the localization library beside it are looked for.

#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

namespace qv::host {

// The module's own folder first, so a host that loads the module from anywhere finds the files beside
// it, then the application's library paths in their order; each folder once.
QStringList translationSearchFolders(const QString& moduleFolder, const QStringList& libraryPaths);

// Loads `baseName` into `translator` from the first folder where the toolkit's translation-file search
// finds it, and gives that folder; nothing when no folder has it.
std::optional<QString> loadTranslationFromFirstFolder(QTranslator& translator, const QString& baseName,
                                                      const QStringList& folders);

} // namespace qv::host
