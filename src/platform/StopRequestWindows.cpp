// SPDX-License-Identifier: MIT
#include "platform/StopRequest.h"

#include <windows.h>

#include <atomic>

namespace qv::platform {

namespace {

std::atomic<bool> requested{false};

// Runs on a thread of its own; refusing the second request leaves it to the default handler, which ends
// the process.
BOOL WINAPI noteRequest(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    return requested.exchange(true) ? FALSE : TRUE;
}

} // namespace

void catchStopRequests() {
    SetConsoleCtrlHandler(noteRequest, TRUE);
}

bool stopRequested() {
    return requested.load();
}

} // namespace qv::platform
