/* SPDX-License-Identifier: MIT */
#pragma once
// The private runtime folder the toolkit expects (XDG_RUNTIME_DIR). A process started without one gets a
// fresh folder of its own for its lifetime, so the toolkit neither warns about it nor falls back to a
// folder other programs could share.

#include <string>

namespace qv::platform {

class PrivateRuntimeFolder {
public:
    // Makes the folder and names it in the environment when the variable is unset or empty; where it
    // cannot be made, the variable stays as it was.
    PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;
    // Removes the folder it made, with what the toolkit left in it.
    ~PrivateRuntimeFolder();

private:
    std::string made_; // the folder this object made, or empty
};

} // namespace qv::platform
