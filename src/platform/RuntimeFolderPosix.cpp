// SPDX-License-Identifier: MIT
#include "platform/RuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qv::platform {

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current != nullptr && *current != '\0')
        return;
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/runtime-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder readable and writable by its owner only, as the toolkit requires.
    if (mkdtemp(name.data()) == nullptr)
        return;
    made_ = name.data();
    setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (made_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(made_, ignored);
}

} // namespace qv::platform
