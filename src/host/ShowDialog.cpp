// SPDX-License-Identifier: MIT
#include "host/ShowDialog.h"
#include "host/DialogRuns.h"
#include "host/Localization.h"

#include "companions/CompanionLibraries.h"

namespace qv::host {

namespace {

// Whichever way a run ends, nothing it set up stays behind: the localization library and both companion
// libraries go, also when the run stops early.
struct RunCleanup {
    RunCleanup() = default;
    RunCleanup(const RunCleanup&) = delete;
    RunCleanup& operator=(const RunCleanup&) = delete;
    ~RunCleanup() {
        releaseLocalization();
        companions::releaseCompanionLibraries();
    }
};

// Marks the one run in progress. The run's modal loop lets a host call again before it returns; that
// call would unload the libraries the running dialog uses, so it is refused instead.
class RunInProgress {
public:
    RunInProgress() : claimed_(!running()) { running() = true; }
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;
    ~RunInProgress() {
        if (claimed_)
            running() = false;
    }
    bool claimed() const { return claimed_; }

private:
    static bool& running() {
        static bool inProgress = false;
        return inProgress;
    }
    bool claimed_;
};

} // namespace

int32_t showDialog(AVCEncoderSettings* settings, uint32_t flags, void* host) {
    if (settings == nullptr)
        return QV_AVC_DLG_NOT_STARTED;
    const RunInProgress run;
    if (!run.claimed())
        return QV_AVC_DLG_NOT_STARTED;
    try {
        const RunCleanup cleanup;
        if (companions::loadCompanionLibraries() != 0)
            return QV_AVC_DLG_NOT_STARTED;
        return (flags & QV_AVC_DLG_HOST_APPLICATION) ? runInHostApplication(*settings, flags, host)
                                                     : runInOwnApplication(*settings, flags, host);
    } catch (...) {
        // Nothing may cross into the host; the run counts as not started.
        return QV_AVC_DLG_NOT_STARTED;
    }
}

} // namespace qv::host
