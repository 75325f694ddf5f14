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

} // namespace

int32_t showDialog(AVCEncoderSettings* settings, uint32_t flags, void* host) {
    if (settings == nullptr)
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
