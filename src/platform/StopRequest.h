/* SPDX-License-Identifier: MIT */
#pragma once
// A user's request to stop a long task (Ctrl-C, or the system asking the process to end), turned into a
// flag the task polls, so that it can finish its files before it ends.

namespace qv::platform {

// From now on the first request sets the flag instead of ending the process; a second one ends it at
// once, as if nothing had been caught.
void catchStopRequests();

// True once a request has come.
bool stopRequested();

} // namespace qv::platform
