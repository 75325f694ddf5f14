// SPDX-License-Identifier: MIT
#include "SavedCheck.h"

#include "ExitStatus.h"

namespace avcconfig {

// By value: the check may adjust the record it is given, and the saved settings are what they are.
int checkSavedSettings(const EncoderLibrary& encoder, AVCEncoderSettings settings) {
    return printCheck(encoder, settings) ? kExitOk : kExitSavedFailsCheck;
}

int checkSavedSettings(AVCEncoderSettings settings) {
    EncoderLibrary encoder;
    if (!encoder.load())
        return kExitFailed;
    return checkSavedSettings(encoder, settings);
}

} // namespace avcconfig
