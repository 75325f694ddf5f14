// SPDX-License-Identifier: MIT
// The module's folder as the OS layer finds it: the folder of the library holding the code, absolute
// whether the host opened the library by an absolute or a relative path, and still so after the host moved
// to another current folder.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Opens the probe library by `path`, then moves to `askFrom` when one is given, and asks it for its folder.
std::string folderReportedBy(const std::string& path, const fs::path& askFrom = {}) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return "cannot open " + path;
    if (!askFrom.empty())
        fs::current_path(askFrom);
    using ProbeFn = const char* (*)();
    const auto probe = reinterpret_cast<ProbeFn>(dlsym(library, "probeModuleFolder"));
    std::string folder = probe != nullptr ? probe() : "no probe";
    dlclose(library);
    return folder;
}

TEST(ModuleFolder, IsTheLibrarysOwnFolderAndAbsolute) {
    const qv::testing::TempFolder temp;
    const fs::path folder = fs::canonical(temp.path()) / "module folder ü";
    fs::create_directory(folder);
    fs::copy_file(PROBE_LIBRARY, folder / "folder_probe.so");

    EXPECT_EQ(folderReportedBy((folder / "folder_probe.so").string()), folder.string());

    const fs::path previous = fs::current_path();
    fs::current_path(folder.parent_path());
    const std::string relative =
        folderReportedBy("./" + folder.filename().string() + "/folder_probe.so", fs::path("/"));
    fs::current_path(previous);
    EXPECT_EQ(relative, folder.string());
}

} // namespace
