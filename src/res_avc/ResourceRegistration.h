/* SPDX-License-Identifier: MIT */
#pragma once
// Registration of the embedded resource tree ":/res_avc/".
//
// Loading the module registers the tree once (a static object in the library does it), and each dialog
// registers it again for its own lifetime. Registrations are counted: the tree stays available until the
// last one is withdrawn, so a dialog closing never takes the module's registration with it.

namespace qv::res {

void registerResources();
void unregisterResources();

// A registration held for the lifetime of its owner.
class ResourceRegistration {
public:
    ResourceRegistration() { registerResources(); }
    ~ResourceRegistration() { unregisterResources(); }
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;
};

} // namespace qv::res
