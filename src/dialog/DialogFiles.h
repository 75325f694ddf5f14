/* SPDX-License-Identifier: MIT */
#pragma once
// The files the dialog loads, saves and takes as drops: which names it accepts and what it says of them.

#include "settings/ConfigLint.h"

#include <QString>
#include <QStringList>

#include <vector>

class QMimeData;

namespace qv::dialog {

// A video file, whose picture settings the importer library reads, by its suffix.
bool isStreamFile(const QString& path);
// A config or video file, by its suffix: what a drop on the tabs may bring.
bool isDroppable(const QString& path);
// The local file of the first URL dropped, or an empty path.
QString firstLocalFile(const QMimeData* data);

// The lint's findings on a loaded file, their fixed words translated; the file's own text stays as it is.
QStringList fileWarnings(const std::vector<settings::LintFinding>& findings);
// The title of the dialog's message boxes about files.
QString fileMessageTitle();

} // namespace qv::dialog
