#include "EncoderLibrary.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"

namespace avcconfig {

EncoderLibrary::~EncoderLibrary() {
    qv::companions::releaseCompanionLibraries();
}

bool EncoderLibrary::load() {
    return qv::companions::loadCompanionLibraries() == 0;
}

void EncoderLibrary::fillDefaults(AVCEncoderSettings& settings, int videoType, bool pal) const {
    qv::companions::encoderDefaultsFunction()(&settings, videoType, pal ? 1 : 0);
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
