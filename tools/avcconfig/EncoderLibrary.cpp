#include "EncoderLibrary.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"
#include "platform/DynamicLibrary.h"
#include "settings/SectionIndex.h"
#include "settings/VideoTypes.h"

#include <algorithm>
#include <cstdio>

namespace avcconfig {

EncoderLibrary::~EncoderLibrary() {
    qv::companions::releaseCompanionLibraries();
}

bool EncoderLibrary::load() {
    if (qv::companions::loadCompanionLibraries() == 0)
        return true;
    std::fprintf(stderr, "avcconfig: cannot load the encoder library (qv_bc_enc_avc.%s or qv_enc_avc.%s)\n",
                 qv::platform::kLibraryExtension, qv::platform::kLibraryExtension);
    return false;
}

void EncoderLibrary::fillDefaults(AVCEncoderSettings& settings, int videoType, bool pal) const {
    settings.video_type = videoType;
    qv::companions::encoderDefaultsFunction()(&settings, videoType, pal ? 1 : 0);
}

std::optional<int> videoTypeOf(const std::string& presetName) {
    for (const auto& type : qv::settings::kVideoTypes)
        if (qv::settings::equalIgnoringCase(type.name, presetName))
            return type.id;
    return std::nullopt;
}

void printEach(std::FILE* out, const char* label, const std::string& messages) {
    size_t start = 0;
    while (start < messages.size()) {
        size_t end = messages.find('\n', start);
        if (end == std::string::npos)
            end = messages.size();
        std::fprintf(out, "%s%.*s\n", label, int(end - start), messages.data() + start);
        start = end + 1;
    }
}

namespace {

size_t lineCount(const std::string& messages) {
    return messages.empty() ? 0
                            : size_t(std::count(messages.begin(), messages.end(), '\n')) +
                                  (messages.back() == '\n' ? 0 : 1);
}

} // namespace

bool printCheck(const EncoderLibrary& encoder, AVCEncoderSettings& settings) {
    CheckMessages messages;
    const bool passed = encoder.check(settings, messages);
    printEach(stdout, "error: ", messages.errors);
    printEach(stdout, "warning: ", messages.warnings);
    printEach(stdout, "info: ", messages.informations);
    const size_t errors = lineCount(messages.errors);
    const size_t warnings = lineCount(messages.warnings);
    if (passed)
        std::printf("verdict: the settings pass the check (%zu warning%s)\n", warnings,
                    warnings == 1 ? "" : "s");
    else
        std::printf("verdict: the settings do not pass the check (%zu error%s, %zu warning%s)\n", errors,
                    errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
    return passed;
}

bool EncoderLibrary::check(AVCEncoderSettings& settings, CheckMessages& messages) const {
    qv::companions::clearMessageTexts();
    const int32_t verdict =
        qv::companions::encoderCheckFunction()(&qv::companions::resourceCallback, &settings, 3, 0);
    const auto& texts = qv::companions::messageTexts();
    messages = {texts.errors, texts.warnings, texts.informations};
    return verdict == 0;
}

namespace {

template <typename Function>
bool resolveInto(Function& slot, qv::platform::LibraryModule module, const char* symbol) {
    slot = reinterpret_cast<Function>(qv::platform::resolveSymbol(module, symbol));
    return slot != nullptr;
}

} // namespace

const EncodingFunctions* EncoderLibrary::encoding() {
    if (!encodingResolved_) {
        encodingResolved_ = true;
        const auto* library = qv::companions::encoderLibrary();
        const auto module = library ? library->module() : nullptr;
        EncodingFunctions& f = encoding_;
        if (!(resolveInto(f.open, module, QV_ENCODER_ENC_OPEN_SYMBOL) &&
              resolveInto(f.send, module, QV_ENCODER_ENC_SEND_SYMBOL) &&
              resolveInto(f.receive, module, QV_ENCODER_ENC_RECEIVE_SYMBOL) &&
              resolveInto(f.headers, module, QV_ENCODER_ENC_HEADERS_SYMBOL) &&
              resolveInto(f.close, module, QV_ENCODER_ENC_CLOSE_SYMBOL)))
            encoding_ = {};
    }
    if (encoding_.open == nullptr) {
        std::fprintf(stderr,
                     "avcconfig: the encoder library has no encoding functions (a build without them)\n");
        return nullptr;
    }
    return &encoding_;
}

H264OutVideoEncFieldFn EncoderLibrary::fieldTable() const {
    const auto* library = qv::companions::encoderLibrary();
    H264OutVideoEncFieldFn table = nullptr;
    return library && resolveInto(table, library->module(), QV_ENCODER_ENC_FIELD_SYMBOL) ? table : nullptr;
}

int32_t EncoderLibrary::openEncoder(const AVCEncoderSettings& settings, int32_t options, QvEncoder*& encoder,
                                    QvEncPictureFormat& format, CheckMessages& messages) const {
    qv::companions::clearMessageTexts();
    encoder = nullptr;
    const int32_t result =
        encoding_.open(&qv::companions::resourceCallback, &settings, options, &encoder, &format);
    const auto& texts = qv::companions::messageTexts();
    messages = {texts.errors, texts.warnings, texts.informations};
    return result;
}

} // namespace avcconfig
