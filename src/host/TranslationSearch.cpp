// SPDX-License-Identifier: MIT
#include "host/TranslationSearch.h"

#include <QDir>
#include <QTranslator>

namespace qv::host {

QStringList translationSearchFolders(const QString& moduleFolder, const QStringList& libraryPaths) {
    QStringList folders;
    const auto addOnce = [&folders](const QString& folder) {
        if (folder.isEmpty())
            return;
        const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
        if (!folders.contains(cleaned))
            folders.append(cleaned);
    };
    addOnce(moduleFolder);
    for (const QString& path : libraryPaths)
        addOnce(path);
    return folders;
}

std::optional<QString> loadTranslationFromFirstFolder(QTranslator& translator, const QString& baseName,
                                                      const QStringList& folders) {
    for (const QString& folder : folders) {
        // The default delimiters and suffix give the toolkit's search: ".qm" first, then the bare name,
        // then names shortened at the last underscore.
        if (translator.load(baseName, folder))
            return folder;
    }
    return std::nullopt;
}

} // namespace qv::host
