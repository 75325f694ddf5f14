/* SPDX-License-Identifier: MIT */
#pragma once
// The encoder library as avcconfig uses it: found by the same candidate search as the module's (beside
// this program first), with the module's own printers collecting the check's messages.

#include "qv_config_avc/qv_config_avc.h"
#include "qv_config_avc/qv_enc_avc.h"

#include <cstdio>

#include <optional>
#include <string>
#include <vector>

namespace avcconfig {

struct CheckMessages {
    std::string errors;
    std::string warnings;
    std::string informations;
};

// The encoding functions of the encoder library; all null when it has none.
struct EncodingFunctions {
    H264OutVideoEncOpenFn open = nullptr;
    H264OutVideoEncSendFn send = nullptr;
    H264OutVideoEncReceiveFn receive = nullptr;
    H264OutVideoEncHeadersFn headers = nullptr;
    H264OutVideoEncCloseFn close = nullptr;
};

class EncoderLibrary {
public:
    EncoderLibrary() = default;
    EncoderLibrary(const EncoderLibrary&) = delete;
    EncoderLibrary& operator=(const EncoderLibrary&) = delete;
    ~EncoderLibrary();

    // Loads the encoder library; a failure to find one with both operations is reported on stderr.
    bool load();

    // Replaces the record with the defaults of a video type, in its PAL or NTSC variant.
    void fillDefaults(AVCEncoderSettings& settings, int videoType, bool pal) const;
    // Runs the check; true when the record is acceptable. Safe on several threads (they take turns).
    bool check(AVCEncoderSettings& settings, CheckMessages& messages) const;

    // The encoding functions, or null (with the reason on stderr) when the library has not all of them.
    const EncodingFunctions* encoding();
    // Opens an encoder for the record (see H264OutVideoEncOpenFn), collecting the check's and the
    // substitutions' messages.
    int32_t openEncoder(const AVCEncoderSettings& settings, int32_t options, QvEncoder*& encoder,
                        QvEncPictureFormat& format, CheckMessages& messages) const;

    // The library's table of how it codes each field (see H264OutVideoEncFieldFn), or null when it has
    // none, in which case no substitution is known.
    H264OutVideoEncFieldFn fieldTable() const;

private:
    EncodingFunctions encoding_;
    bool encodingResolved_ = false;
};

// The lines of a message text, without their line breaks.
std::vector<std::string> messageLines(const std::string& messages);

// Prints each line of `messages` to `out` behind `label` ("warning: ").
void printEach(std::FILE* out, const char* label, const std::string& messages);

// The check's messages ("error: ...", "warning: ...", "info: ...") and a closing verdict line.
std::string checkText(const CheckMessages& messages, bool passed);

// Runs the check and prints its messages ("error: ...", "warning: ...", "info: ...") and a closing
// verdict line; true when the record passes.
bool printCheck(const EncoderLibrary& encoder, AVCEncoderSettings& settings);

} // namespace avcconfig
