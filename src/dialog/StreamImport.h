/* SPDX-License-Identifier: MIT */
#pragma once
// A video file dropped on the dialog or chosen in its open dialog: what the information window says of
// the picture settings the importer library read from it, in the dialog's words.

#include "companions/StreamImporter.h"
#include "qv_config_avc/qv_mpegin.h"
#include "settings/GopFamily.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

namespace qv::dialog {

class StreamImportTexts {
    Q_DECLARE_TR_FUNCTIONS(AVCVideoEncoderDlg)

public:
    // Why nothing was taken from the file.
    static QString failure(const QString& fileName, const companions::StreamReading& reading);
    // What was taken, and what the host's locks (`keptLocks`) kept.
    static QString taken(const QString& fileName, const MpegInStreamInfo& info, uint32_t keptLocks);
    // What the move between the PAL and NTSC rates did to the GOP, now that the record has `frameRate`.
    static QString movedGop(const std::vector<settings::MovedGopField>& moved, double frameRate);
    // What the record takes that the stream does not hold throughout, or that is no usual rate: the line
    // says so and shows in the warnings' colour.
    static bool takesWithCaveats(const MpegInStreamInfo& info);
};

} // namespace qv::dialog
