// The module's folder as the OS layer finds it: the folder of the library holding the code, absolute
// whether the host opened the library by an absolute or a relative path.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string folderReportedBy(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return "cannot open " + path;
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
    const std::string relative = folderReportedBy("./" + folder.filename().string() + "/folder_probe.so");
    fs::current_path(previous);
    EXPECT_EQ(relative, folder.string());
}

} // namespace
