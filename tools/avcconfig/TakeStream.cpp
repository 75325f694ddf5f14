// SPDX-License-Identifier: MIT
#include "TakeStream.h"

#include "settings/GopFamily.h"
#include "settings/StreamPicture.h"

#include <cstdio>
#include <string>

namespace avcconfig {

void takeStream(const MpegInStreamInfo& info, const EncoderLibrary* encoder, AVCEncoderSettings& settings) {
    // Must be read before takePicture, which can overwrite the rate; moveGopToRateFamily needs the
    // old one to see whether the family changed.
    const double previousRate = settings.frame_rate;
    qv::settings::takePicture(info, 0, settings);
    if (!encoder)
        return;
    // The callback lets the settings library get a preset's defaults from the encoder, which is
    // why this step is skipped without one.
    const auto moved = qv::settings::moveGopToRateFamily(
        settings, previousRate, [encoder](AVCEncoderSettings& record, int32_t videoType, bool pal) {
            encoder->fillDefaults(record, videoType, pal);
        });
    // No field moved, so nothing is reported.
    if (moved.empty())
        return;
    std::string changes;
    for (const auto& field : moved)
        changes += (changes.empty() ? "" : ", ") + std::string(field.key) + " " + std::to_string(field.from) +
                   " to " + std::to_string(field.to);
    // Judged by the record's new rate, so the message names the variant moved to.
    const bool pal = qv::settings::rateFamily(settings.frame_rate) == qv::settings::RateFamily::Pal;
    std::fprintf(stderr, "avcconfig: the GOP follows the stream's rate into the preset's %s variant: %s\n",
                 pal ? "PAL" : "NTSC", changes.c_str());
}

} // namespace avcconfig
