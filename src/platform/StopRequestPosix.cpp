// SPDX-License-Identifier: MIT
#include "platform/StopRequest.h"

#include <csignal>
#include <initializer_list>
#include <signal.h>

namespace qv::platform {

namespace {

volatile std::sig_atomic_t requested = 0;

// Only what is safe in a signal handler: the flag.
void noteRequest(int) {
    requested = 1;
}

} // namespace

void catchStopRequests() {
    struct sigaction action {};
    action.sa_handler = noteRequest;
    sigemptyset(&action.sa_mask);
    // The handler catches one request; the second finds the default action again.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int request : {SIGINT, SIGTERM})
        sigaction(request, &action, nullptr);
}

bool stopRequested() {
    return requested != 0;
}

} // namespace qv::platform
