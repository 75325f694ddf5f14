// SPDX-License-Identifier: MIT
// The exported entry of the built module, reached the way a host reaches it: loaded from its path, the
// entry looked up by name.

#include "qv_config_avc/qv_config_avc.h"
#include "qv_config_avc/qv_config_avc_loader.h"
#include "support/RunProgram.h"
#include "support/SharedLibrary.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Checks the built module from outside, through its exported lookup function and through the
// loading helper. The fixture loads the library for each of its tests and finds the lookup
// function by name; the tests then ask it for entries by number and cast the untyped result to the
// matching function type. Other tests run nm and readelf over the same file to check its export
// table and its library search path. The last group opens and closes the module through the
// helper, including paths that must be refused.
extern "C" size_t qv_test_settings_size_from_c(void);

namespace {

using qv::testing::libraryFile;
using qv::testing::SharedLibrary;

const std::string kModulePath = std::string(QV_BIN_DIR) + "/" + libraryFile("qv_config_avc");

class ModuleApi : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests call getApi
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(module.loaded()) << module.error();
        getApi = module.symbol<AVCConfigGetAPIExtFn>("AVCConfigGetAPIExt");
        ASSERT_NE(getApi, nullptr);
    }
    AVCConfigModuleInfoFn info() {
        return reinterpret_cast<AVCConfigModuleInfoFn>(getApi(QV_AVC_FN_MODULE_INFO));
    }

    // Opened when the fixture object is made, which happens anew for each test, so no test depends
    // on what an earlier one did with its handle.
    SharedLibrary module{kModulePath};
    AVCConfigGetAPIExtFn getApi = nullptr;
};

TEST(SettingsRecord, HasTheSameSizeInC) {
    // The expected size is a literal, so a layout change shows even if it alters the record in
    // both languages alike.
    EXPECT_EQ(qv_test_settings_size_from_c(), 8316u);
}

TEST_F(ModuleApi, HandsOutTheFourEntryPointsAndNothingElse) {
    // In decimal the last three are 8193, 8194 and 8200.
    for (uint32_t id : {1u, 0x2001u, 0x2002u, 0x2008u})
        EXPECT_NE(getApi(id), nullptr) << id;
    // Mostly direct neighbours of the valid numbers, such as 8192 and 8195 around 8193 and 8194,
    // or 8199 and 8201 around 8200, so a lookup that accepts a range is caught.
    for (uint32_t id : {0u, 2u, 8192u, 8195u, 8199u, 8201u, 0xFFFFFFFFu})
        EXPECT_EQ(getApi(id), nullptr) << id;
}

struct InfoCase {
    uint32_t item;
    std::string expected;
};

TEST_F(ModuleApi, InfoItemsWriteExactlyTheirBytes) {
    const uint32_t zero = 0, one = 1;
    // The two numeric items are compared as the four raw bytes of a uint32_t. The explicit length
    // 4 is needed because a string built from the pointer alone would end at the first zero byte.
    const InfoCase cases[] = {
        {1, "Quorvane AVC/H.264 Encoder Configuration Module"},
        {2, std::string(reinterpret_cast<const char*>(&zero), 4)},
        {3, std::string(reinterpret_cast<const char*>(&one), 4)},
        {4, "8.5.0.14265"},
        {5, "QVPLATFORM_X64"},
    };
    for (const auto& c : cases) {
        std::array<unsigned char, 128> buffer;
        // The filler differs from a terminating zero, so a byte written past the item becomes
        // visible.
        buffer.fill(0xFF);
        ASSERT_EQ(info()(c.item, buffer.data()), QV_AVC_OK) << c.item;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), c.expected.size()), c.expected);
        // For the version text, 11 characters long, this looks at buffer[11]: it must still hold
        // the filler, so callers have to terminate the text themselves.
        EXPECT_EQ(buffer[c.expected.size()], 0xFF) << "no terminating zero for item " << c.item;
    }
}

TEST_F(ModuleApi, InfoRefusesUnknownItemsAndNullBuffers) {
    // 0 and 6 lie just outside the valid items 1 to 5. A refused call must also leave the buffer
    // as it was.
    for (uint32_t item : {0u, 6u, 100u}) {
        std::array<unsigned char, 64> buffer;
        buffer.fill(0xAB);
        EXPECT_EQ(info()(item, buffer.data()), QV_AVC_FAILED);
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](unsigned char b) { return b == 0xAB; }));
    }
    EXPECT_EQ(info()(1, nullptr), QV_AVC_FAILED);
}

TEST_F(ModuleApi, DialogWithoutRecordIsNotStarted) {
    auto show = reinterpret_cast<AVCConfigShowDialogFn>(getApi(QV_AVC_FN_SHOW_DIALOG));
    EXPECT_EQ(show(nullptr, 0x53, nullptr), QV_AVC_DLG_NOT_STARTED);
}

#if !QV_TEST_WITH_GUI
// A build without the toolkit (the Windows build among them) has no dialog to start, and leaves the
// record alone.
TEST_F(ModuleApi, DialogOfABuildWithoutTheToolkitIsNotStarted) {
    auto show = reinterpret_cast<AVCConfigShowDialogFn>(getApi(QV_AVC_FN_SHOW_DIALOG));
    AVCEncoderSettings record;
    // The fill pattern lets the comparison below notice a write to any byte of the record, padding
    // included.
    std::memset(&record, 0x5A, sizeof record);
    EXPECT_EQ(show(&record, 0x53, nullptr), QV_AVC_DLG_NOT_STARTED);
    EXPECT_TRUE(std::all_of(reinterpret_cast<unsigned char*>(&record),
                            reinterpret_cast<unsigned char*>(&record) + sizeof record,
                            [](unsigned char b) { return b == 0x5A; }));
}
#endif

#ifndef _WIN32
// What the ELF files say about themselves; the Windows build checks its DLLs' tables with the cross tools.
TEST(ModuleBinary, ExportsOnlyTheEntryFunction) {
    const qv::testing::TempFolder scratch;
    // In this format each line holds name, type, value and size, separated by blanks, which the
    // parsing loop below relies on.
    const auto nm =
        qv::testing::runProgram("nm", {"-D", "--defined-only", "--format=posix", kModulePath}, scratch);
    ASSERT_EQ(nm.status, 0) << nm.err;
    // Functions and data, not the linker's absolute markers.
    constexpr std::string_view kExportedTypes = "TtDdBbRrVvWwi";
    std::string symbols;
    std::istringstream lines(nm.out);
    // Reads the first two words of a line and lets getline swallow value and size, so the next
    // round starts at a new name.
    for (std::string name, type, rest; lines >> name >> type && std::getline(lines, rest);)
        if (type.find_first_of(kExportedTypes) != std::string::npos)
            symbols += name + "\n";
    // Comparing the whole list, not searching it, makes any additional exported symbol fail the
    // test and show its name.
    EXPECT_EQ(symbols, "AVCConfigGetAPIExt\n");
}

TEST(ModuleBinary, SearchesOnlyBesideItself) {
    const qv::testing::TempFolder scratch;
    const auto readelf = qv::testing::runProgram("readelf", {"-d", kModulePath}, scratch);
    ASSERT_EQ(readelf.status, 0) << readelf.err;
    const std::string& dynamic = readelf.out;
    EXPECT_NE(dynamic.find("(RUNPATH)            Library runpath: [$ORIGIN]\n"), std::string::npos)
        << dynamic;
    EXPECT_EQ(dynamic.find("(RPATH)"), std::string::npos) << dynamic;
}

// A binary that carries its C++ runtime must take none of it from the process: a name bound to the host's
// libstdc++ would mix two runtimes in one program. The module, the encoder library and avcconfig carry one.
TEST(ModuleBinary, TakesNoCxxRuntimeFromItsHost) {
    if (!QV_TEST_PRIVATE_CXX_RUNTIME)
        GTEST_SKIP() << "this build links the shared C++ runtime";
    const qv::testing::TempFolder scratch;
    for (const std::string& binary : {kModulePath, std::string(QV_BIN_DIR) + "/" + libraryFile("qv_enc_avc"),
                                      std::string(QV_BIN_DIR) + "/avcconfig"}) {
        SCOPED_TRACE(binary);
        const auto readelf = qv::testing::runProgram("readelf", {"-d", binary}, scratch);
        ASSERT_EQ(readelf.status, 0) << readelf.err;
        for (const char* runtime : {"[libstdc++", "[libgcc_s"})
            EXPECT_EQ(readelf.out.find(runtime), std::string::npos) << readelf.out;
        const auto nm = qv::testing::runProgram(
            "nm", {"-D", "--undefined-only", "--format=just-symbols", binary}, scratch);
        ASSERT_EQ(nm.status, 0) << nm.err;
        std::istringstream names(nm.out);
        for (std::string name; std::getline(names, name);) {
            // The C library's own: registering and running destructors at unload.
            if (name.starts_with("__cxa_atexit") || name.starts_with("__cxa_finalize"))
                continue;
            for (const char* prefix : {"_Z", "__cxa_", "__gxx_", "_Unwind_"})
                EXPECT_FALSE(name.starts_with(prefix)) << name;
        }
    }
}

#if !QV_TEST_SANITIZED
// The bytes of address space the process holds now.
rlim_t mappedBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * rlim_t(sysconf(_SC_PAGESIZE));
}

// Memory running out inside a load throws within the module, whose exceptions its own runtime unwinds
// while the host's libstdc++ is loaded too: the load fails, nothing reaches the host.
TEST_F(ModuleApi, ALoadThatRunsOutOfMemoryFails) {
    const qv::testing::TempFolder folder;
    const std::string big = folder.file("big.cfg");
    qv::testing::writeFile(big, "[AVC Settings]\n");
    std::filesystem::resize_file(big, std::uintmax_t(1) << 30); // sparse: no disk space taken
    auto load = reinterpret_cast<AVCConfigLoadFileFn>(getApi(QV_AVC_FN_LOAD_FILE));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for what the process has mapped and a little more, not for the file.
        const rlimit limit{mappedBytes() + (64u << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        AVCEncoderSettings record{};
        _exit(load(&record, big.c_str()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), QV_AVC_FAILED);
}

// A host may open and close the module again and again: whatever the module allocates goes with it. The
// allocator keeps a few freed blocks of each size cached (counted as in use), and the dynamic loader its
// tables, so the first cycles are left out and the rest may grow by a little; one buffer kept from each
// load (of a line, of the file, of the C++ runtime) would show many times over.
TEST(LoadingHelper, ClosingTheModuleReleasesWhatItAllocated) {
    const auto openLoadClose = [] {
        QvConfigAvcModule module;
        ASSERT_EQ(qvConfigAvcOpen(&module, kModulePath.c_str()), 0);
        AVCEncoderSettings record{};
        EXPECT_EQ(module.load(&record, QV_SOURCE_DIR "/examples/hd1080-high.cfg"), QV_AVC_OK);
        qvConfigAvcClose(&module);
    };
    const auto allocatedBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    constexpr int kCycles = 20;
    constexpr std::size_t kCachedBytes = 16 << 10;
    for (int cycle = 0; cycle < 3; ++cycle)
        openLoadClose();
    const std::size_t before = allocatedBytes();
    for (int cycle = 0; cycle < kCycles; ++cycle)
        openLoadClose();
    EXPECT_LT(allocatedBytes() - before, kCachedBytes);
}
#endif
#endif

} // namespace

// The typed loading helper a host uses instead of dlopen and casts.
TEST(LoadingHelper, FillsEveryEntryPointFromTheModule) {
    // Left uninitialized on purpose of the check: the helper has to set the fields itself.
    QvConfigAvcModule module;
    ASSERT_EQ(qvConfigAvcOpen(&module, kModulePath.c_str()), 0);
    EXPECT_EQ(reinterpret_cast<void*>(module.load), module.getApi(QV_AVC_FN_LOAD_FILE));
    EXPECT_EQ(reinterpret_cast<void*>(module.dialog), module.getApi(QV_AVC_FN_SHOW_DIALOG));
    // The version takes 11 of the 16 bytes; as the module adds no terminator, the zeros set here
    // end the text.
    std::array<char, 16> version{};
    EXPECT_EQ(module.info(QV_AVC_INFO_VERSION, version.data()), QV_AVC_OK);
    qvConfigAvcClose(&module);
    // Closing also clears the fields, so no pointer into the unloaded library stays behind in the
    // struct.
    EXPECT_EQ(module.library, nullptr);
    EXPECT_EQ(module.save, nullptr);
    qvConfigAvcClose(&module); // closing twice is harmless
}

// A path with a folder but relative to the current one, as a host started in its own folder may give it.
TEST(LoadingHelper, OpensAPathRelativeToTheCurrentFolder) {
    const std::filesystem::path bin = qv::testing::pathFromUtf8(QV_BIN_DIR);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(bin.parent_path());
    const std::string relative = bin.filename().string() + "/" + libraryFile("qv_config_avc");
    QvConfigAvcModule module;
    const int opened = qvConfigAvcOpen(&module, relative.c_str());
    // Restored before the assertion, which returns from the test on failure and would otherwise
    // leave the process in the other folder.
    std::filesystem::current_path(before);
    ASSERT_EQ(opened, 0) << relative;
    EXPECT_NE(module.save, nullptr);
    qvConfigAvcClose(&module);
}

TEST(LoadingHelper, RefusesWhatIsNoModuleAndLeavesNothingLoaded) {
    const std::string encoderLibrary = std::string(QV_BIN_DIR) + "/" + libraryFile("qv_enc_avc");
    // A file that does not exist, a real library that lacks the entry function, and an empty path.
    for (const std::string& path :
         {std::string(QV_BIN_DIR) + "/" + libraryFile("no_such_module"), encoderLibrary, std::string()}) {
        QvConfigAvcModule module;
        // With every byte set beforehand, the null checks below pass only if the failed open wrote
        // the nulls itself.
        std::memset(&module, 0xff, sizeof module);
        EXPECT_EQ(qvConfigAvcOpen(&module, path.c_str()), 1) << path;
        EXPECT_EQ(module.library, nullptr) << path;
        EXPECT_EQ(module.info, nullptr) << path;
    }
    // The library without the entry point was opened and must have been closed again.
#ifdef _WIN32
    EXPECT_EQ(GetModuleHandleA(encoderLibrary.c_str()), nullptr);
#else
    // RTLD_NOLOAD never loads anything: it gives a handle only for a library already in the
    // process, so null proves that the failed open kept none.
    EXPECT_EQ(dlopen(encoderLibrary.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
#endif
    EXPECT_EQ(qvConfigAvcOpen(nullptr, kModulePath.c_str()), 1);
}
