// SPDX-License-Identifier: MIT
#include "EncoderLibrary.h"

#include "companions/CompanionLibraries.h"
#include "companions/MessagePrinters.h"
#include "companions/ResourceCallback.h"
#include "platform/DynamicLibrary.h"
#include "settings/SectionIndex.h"

#include <cstdio>
#include <mutex>

namespace avcconfig {

// Wraps the module's companion libraries for the commands: load() has to succeed before defaults,
// checks or encoding are asked for, and destruction releases the libraries again. Both the check
// and the opening of an encoder clear the module-wide message texts, call into the library and
// copy out what was collected. The copied texts are then split into lines, labelled by severity
// and closed with a verdict. The encoding functions are looked up separately on first request,
// because a library can serve checks without having them.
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
    // The type is stored in the record as well as passed as an argument, so it is already in place
    // when the library's function runs.
    settings.video_type = videoType;
    qv::companions::encoderDefaultsFunction()(&settings, videoType, pal ? 1 : 0);
}

std::vector<std::string> messageLines(const std::string& messages) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < messages.size()) {
        size_t end = messages.find('\n', start);
        // A last line without a break ends at the end of the text. With "a\nb\n" the start moves
        // 0, 2, 4 and the loop stops at size 4, so the final break adds no empty line; an empty
        // line in the middle is kept.
        if (end == std::string::npos)
            end = messages.size();
        lines.push_back(messages.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

namespace {

std::string labelled(const char* label, const std::string& messages) {
    std::string text;
    for (const std::string& line : messageLines(messages))
        text += label + line + "\n";
    return text;
}

std::string counted(size_t count, const char* what) {
    // Only a count of one takes the singular: "0 errors", "1 error", "2 errors".
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

} // namespace

void printEach(std::FILE* out, const char* label, const std::string& messages) {
    std::fputs(labelled(label, messages).c_str(), out);
}

// Counts come from the same line split as the labelled output, so the verdict's numbers match the
// lines printed above it. The error count appears only in a failing verdict, the warning count in
// both.
std::string checkText(const CheckMessages& messages, bool passed) {
    const std::string warnings = counted(messageLines(messages.warnings).size(), "warning");
    return labelled("error: ", messages.errors) + labelled("warning: ", messages.warnings) +
           labelled("info: ", messages.informations) +
           (passed ? "verdict: the settings pass the check (" + warnings + ")\n"
                   : "verdict: the settings do not pass the check (" +
                         counted(messageLines(messages.errors).size(), "error") + ", " + warnings + ")\n");
}

bool printCheck(const EncoderLibrary& encoder, AVCEncoderSettings& settings) {
    CheckMessages messages;
    const bool passed = encoder.check(settings, messages);
    std::fputs(checkText(messages, passed).c_str(), stdout);
    return passed;
}

bool EncoderLibrary::check(AVCEncoderSettings& settings, CheckMessages& messages) const {
    // The printers collect into module-wide texts, so checks on several threads take turns.
    static std::mutex checking;
    // The mutex is static, so it covers all EncoderLibrary objects, and it is held from the
    // clearing to the copying; released earlier, another check could clear or mix the texts.
    const std::lock_guard lock(checking);
    qv::companions::clearMessageTexts();
    const int32_t verdict =
        qv::companions::encoderCheckFunction()(&qv::companions::resourceCallback, &settings, 3, 0);
    const auto& texts = qv::companions::messageTexts();
    // `texts` refers to the shared collection, so the strings are copied out while the lock is
    // still held.
    messages = {texts.errors, texts.warnings, texts.informations};
    return verdict == 0;
}

namespace {

template <typename Function>
bool resolveInto(Function& slot, qv::platform::LibraryModule module, const char* symbol) {
    slot = reinterpret_cast<Function>(qv::platform::resolveSymbol(module, symbol));
    // A missing symbol leaves null in the slot, which callers use as the sign that the function is
    // not there.
    return slot != nullptr;
}

} // namespace

const EncodingFunctions* EncoderLibrary::encoding() {
    if (!encodingResolved_) {
        // Set before the lookup, so a failed one is remembered too and not repeated; the message
        // below is still printed on every call.
        encodingResolved_ = true;
        const auto* library = qv::companions::encoderLibrary();
        const auto module = library ? library->module() : nullptr;
        EncodingFunctions& f = encoding_;
        // The chain stops at the first missing symbol, with earlier slots already filled. Clearing
        // them all keeps the set complete or empty, which is why testing `open` alone is enough
        // below.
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
    // Cleared first, so the caller does not keep an old pointer if the library returns without
    // setting one.
    encoder = nullptr;
    // Needs an earlier encoding() call that returned non-null, since `open` is called here without
    // a test.
    const int32_t result =
        encoding_.open(&qv::companions::resourceCallback, &settings, options, &encoder, &format);
    const auto& texts = qv::companions::messageTexts();
    messages = {texts.errors, texts.warnings, texts.informations};
    return result;
}

} // namespace avcconfig
