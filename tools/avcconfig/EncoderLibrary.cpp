#include "EncoderLibrary.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"
#include "settings/VideoTypes.h"

#include <cstdio>

namespace avcconfig {

EncoderLibrary::~EncoderLibrary() {
    qv::companions::releaseCompanionLibraries();
}

bool EncoderLibrary::load() {
    if (qv::companions::loadCompanionLibraries() == 0)
        return true;
    std::fputs("avcconfig: cannot load the encoder library (qv_bc_enc_avc.so or qv_enc_avc.so)\n", stderr);
    return false;
}

void EncoderLibrary::fillDefaults(AVCEncoderSettings& settings, int videoType, bool pal) const {
    settings.video_type = videoType;
    qv::companions::encoderDefaultsFunction()(&settings, videoType, pal ? 1 : 0);
}

std::optional<int> videoTypeOf(const std::string& presetName) {
    const int id = qv::settings::videoTypeId(presetName);
    if (id >= 0)
        return id;
    std::fprintf(stderr, "avcconfig: unknown preset \"%s\" (avcconfig presets lists them)\n",
                 presetName.c_str());
    return std::nullopt;
}

bool EncoderLibrary::check(AVCEncoderSettings& settings, CheckMessages& messages) const {
    qv::companions::clearMessageTexts();
    const int32_t verdict =
        qv::companions::encoderCheckFunction()(&qv::companions::resourceCallback, &settings, 3, 0);
    const auto& texts = qv::companions::messageTexts();
    messages = {texts.errors, texts.warnings, texts.informations};
    return verdict == 0;
}

} // namespace avcconfig
