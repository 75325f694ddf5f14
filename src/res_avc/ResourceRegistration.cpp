// SPDX-License-Identifier: MIT
#include "res_avc/ResourceRegistration.h"

#include <QtGlobal>

// The resource compiler's functions live in the global namespace, so its macros must be used from there.
static void registerCompiledTree() {
    Q_INIT_RESOURCE(res_avc);
}
static void unregisterCompiledTree() {
    Q_CLEANUP_RESOURCE(res_avc);
}

namespace qv::res {

namespace {

// Qt keeps one entry per tree however often it is registered, and the first withdrawal removes it.
// Counting here lets the module and each dialog hold their own registration. GUI thread only.
int registrationCount = 0;

// Loading the module registers the tree; unloading withdraws that registration.
const ResourceRegistration moduleRegistration;

} // namespace

void registerResources() {
    if (registrationCount++ == 0) {
        registerCompiledTree();
    }
}

void unregisterResources() {
    if (registrationCount == 0) {
        return;
    }
    if (--registrationCount == 0) {
        unregisterCompiledTree();
    }
}

} // namespace qv::res
