// SPDX-License-Identifier: MIT
// The module keeps the toolkit out of hosts that never open the dialog: loads and saves map no Qt
// library, the dialog entry loads the GUI library from beside the module when first called, and a
// missing or foreign GUI library makes that call "not started" instead of a crash.

#include "qv_config_avc/qv_config_avc.h"
#include "qv_config_avc/qv_config_avc_loader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kBin = QV_BIN_DIR;
const std::string kSample = std::string(QV_SOURCE_DIR) + "/examples/hd1080-high.cfg";

bool libraryMapped(const std::string& namePiece) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(namePiece) != std::string::npos)
            return true;
    return false;
}

bool toolkitMapped() {
    return libraryMapped("libQt6");
}

struct Module {
    QvConfigAvcModule api{};
    explicit Module(const std::string& path) {
        if (qvConfigAvcOpen(&api, path.c_str()) != 0)
            ADD_FAILURE() << "cannot open " << path;
    }
    ~Module() { qvConfigAvcClose(&api); }
};

// Each case runs in a process of its own (CTest starts one per case), so "fresh" holds for every one.
TEST(GuiSplit, LoadAndSaveMapNoToolkit) {
    const qv::testing::TempFolder folder;
    Module module(kBin + "/qv_config_avc.so");
    ASSERT_NE(module.api.load, nullptr);
    AVCEncoderSettings settings{};
    ASSERT_EQ(module.api.load(&settings, kSample.c_str()), QV_AVC_OK);
    ASSERT_EQ(module.api.save(&settings, folder.file("saved.cfg").c_str()), QV_AVC_OK);
    EXPECT_EQ(settings.def_horizontal_size, 1920);
    EXPECT_FALSE(toolkitMapped());
    // Nor the encoder's libraries: the module loads the encoder library for dialog runs only.
    for (const char* encoding : {"libx264", "libavcodec", "libavformat", "qv_enc_avc"})
        EXPECT_FALSE(libraryMapped(encoding)) << encoding;
}

#if QV_TEST_WITH_GUI
TEST(GuiSplit, TheDialogRunsAfterALoadAndASave) {
    const qv::testing::TempFolder folder;
    Module module(kBin + "/qv_config_avc.so");
    AVCEncoderSettings settings{};
    ASSERT_EQ(module.api.load(&settings, kSample.c_str()), QV_AVC_OK);
    ASSERT_EQ(module.api.save(&settings, folder.file("saved.cfg").c_str()), QV_AVC_OK);
    ASSERT_FALSE(toolkitMapped());

    void* const closer = dlopen(QV_DIALOG_CLOSER, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(closer, nullptr) << dlerror();
    reinterpret_cast<void (*)()>(dlsym(closer, "qv_test_close_dialogs_on_show"))();
    const uint32_t flags = QV_AVC_DLG_BASIC_TAB | QV_AVC_DLG_ADVANCED_TAB | QV_AVC_DLG_LOAD_SAVE;
    EXPECT_EQ(module.api.dialog(&settings, flags, nullptr), QV_AVC_DLG_NOT_ACCEPTED);
    EXPECT_EQ(reinterpret_cast<int (*)()>(dlsym(closer, "qv_test_shown_dialogs"))(), 1);
    // The library stays for the process: a second run works the same.
    EXPECT_EQ(module.api.dialog(&settings, flags, nullptr), QV_AVC_DLG_NOT_ACCEPTED);
    EXPECT_EQ(reinterpret_cast<int (*)()>(dlsym(closer, "qv_test_shown_dialogs"))(), 2);
}
#endif

struct BesideTheModule {
    const char* name;
    // What lies beside the module under the GUI library's name: nothing, text, or a library of another kind.
    enum { Nothing, Garbage, ForeignLibrary } content;
};

void PrintTo(const BesideTheModule& beside, std::ostream* out) {
    *out << beside.name;
}

class GuiLibraryMissing : public ::testing::TestWithParam<BesideTheModule> {};

// A copy of the module in a folder of its own looks for the GUI library there and nowhere else: not in
// the current folder, which holds the real one here.
TEST_P(GuiLibraryMissing, DialogIsNotStarted) {
    const fs::path previousFolder = fs::current_path();
    fs::current_path(kBin);
    const qv::testing::TempFolder folder;
    fs::copy_file(kBin + "/qv_config_avc.so", folder.file("qv_config_avc.so"));
    if (GetParam().content == BesideTheModule::Garbage)
        qv::testing::writeFile(folder.file("qv_config_avc_gui.so"), "not a library\n");
    else if (GetParam().content == BesideTheModule::ForeignLibrary)
        fs::copy_file(kBin + "/qv_config_avc.so", folder.file("qv_config_avc_gui.so"));
    Module module(folder.file("qv_config_avc.so"));
    ASSERT_NE(module.api.dialog, nullptr);
    AVCEncoderSettings settings{};
    EXPECT_EQ(module.api.dialog(&settings, QV_AVC_DLG_BASIC_TAB, nullptr), QV_AVC_DLG_NOT_STARTED);
    EXPECT_EQ(module.api.dialog(&settings, QV_AVC_DLG_BASIC_TAB, nullptr), QV_AVC_DLG_NOT_STARTED);
    EXPECT_FALSE(toolkitMapped());
    fs::current_path(previousFolder);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuiLibraryMissing,
                         ::testing::Values(BesideTheModule{"missing", BesideTheModule::Nothing},
                                           BesideTheModule{"garbage", BesideTheModule::Garbage},
                                           BesideTheModule{"foreign", BesideTheModule::ForeignLibrary}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
