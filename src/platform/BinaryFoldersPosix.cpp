#include "platform/BinaryFolders.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace qv::platform {

namespace {

// Any address inside this file's binary names the binary.
constexpr char kAnchor = 0;

std::string folderOf(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return std::string(file.substr(0, slash == 0 ? 1 : slash));
}

} // namespace

std::string moduleFolder() {
    Dl_info info{};
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::string_view file = info.dli_fname;
    if (file.starts_with('/'))
        return folderOf(file);
    // A relative name is the one the binary was opened by, relative to the current folder.
    std::vector<char> current(256);
    while (getcwd(current.data(), current.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        current.resize(current.size() * 2);
    }
    return folderOf(std::string(current.data()) + '/' + std::string(file));
}

std::string programFolder() {
    // The link's target can be longer than any fixed buffer; grow until it fits.
    std::vector<char> path(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0)
            return {};
        if (static_cast<std::size_t>(length) < path.size())
            return folderOf(std::string_view(path.data(), static_cast<std::size_t>(length)));
        path.resize(path.size() * 2);
    }
}

} // namespace qv::platform
