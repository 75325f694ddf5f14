// SPDX-License-Identifier: MIT
// The loader's search is the dynamic loader's own, so every case runs loader_driver in a child process
// whose LD_LIBRARY_PATH names a fresh folder holding just that case's libraries.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The same built fixture can be planted under different candidate names, so what the driver
// reports depends on the name found, not on the file's content.
struct PlantedLibrary {
    const char* fixture; // built file of a fixture library
    const char* asName;  // the candidate name it is planted under
};

const PlantedLibrary kCompleteFirst{QV_FIXTURE_ENCODER, "qv_bc_enc_avc.so"};
const PlantedLibrary kCompleteSecond{QV_FIXTURE_ENCODER, "qv_enc_avc.so"};
// This first candidate opens but lacks the check function, which must fail the load instead of
// moving on to the second candidate.
const PlantedLibrary kUncheckedFirst{QV_FIXTURE_ENCODER_WITHOUT_CHECK, "qv_bc_enc_avc.so"};
const PlantedLibrary kImporterFirst{QV_FIXTURE_IMPORTER, "qv_mfimport.so"};
const PlantedLibrary kImporterSecond{QV_FIXTURE_IMPORTER, "qv_mpegin.so"};
// With a call to a function that no library defines.
const PlantedLibrary kUnboundEncoderFirst{QV_FIXTURE_ENCODER_UNBOUND, "qv_bc_enc_avc.so"};
const PlantedLibrary kUnboundImporterSecond{QV_FIXTURE_IMPORTER_UNBOUND, "qv_mpegin.so"};

// One row of the table: what lies in the two folders, the driver's scenario word, and the whole
// text the driver must print, compared character by character.
struct LoaderCase {
    const char* name;
    std::vector<PlantedLibrary> onSearchPath;
    std::vector<PlantedLibrary> inCurrentFolder;
    const char* scenario;
    std::string expectedReport;
};

// What the driver prints once both libraries are released. "(none)" stands for a null handle,
// whereas an empty value, as in "importer=", stands for a handle whose path is empty.
const std::string kNothingLoaded = "encoder=(none)\n"
                                   "importer=(none)\n"
                                   "defaults=0 check=0 infoInit=0 getInfo=0\n"
                                   "loaded:\n";

// The "twice" case expects this text before and after the release. defaultsCalls must therefore be
// 1 both times; a library that stayed loaded through the release would print 2 in the second run.
const std::string kFirstRunWithSecondImporter = "result=0\ndefaultsCalls=1\n"
                                                "encoder=qv_bc_enc_avc.so\nimporter=qv_mpegin.so\n"
                                                "defaults=1 check=1 infoInit=1 getInfo=1\n"
                                                "loaded: qv_bc_enc_avc.so qv_mpegin.so\n";

// A function-local static is built on first use, after the constants of this file that the rows
// copy, provided the first call comes later than their definitions, as the suite's instantiation
// below does.
const std::vector<LoaderCase>& loaderCases() {
    static const std::vector<LoaderCase> cases{
        {"OnlySecondEncoderLoadsAsSecondWithoutImporter",
         {kCompleteSecond},
         {},
         "load",
         "result=0\ndefaultsCalls=1\n"
         "encoder=qv_enc_avc.so\nimporter=\n"
         "defaults=1 check=1 infoInit=0 getInfo=0\n"
         "loaded: qv_enc_avc.so\n"},
        {"FirstEncoderLackingCheckFailsWithoutTryingSecond",
         {kUncheckedFirst, kCompleteSecond, kImporterFirst},
         {},
         "load",
         "result=1\ndefaultsCalls=1\n"
         "encoder=qv_bc_enc_avc.so\nimporter=(none)\n"
         "defaults=1 check=0 infoInit=0 getInfo=0\n"
         "loaded: qv_bc_enc_avc.so\n"},
        {"SecondRunUnloadsNothingAndLoadsAfresh",
         {kCompleteFirst, kImporterSecond},
         {},
         "twice",
         kFirstRunWithSecondImporter + "-- released\n" + kNothingLoaded + kFirstRunWithSecondImporter},
        {"ReleaseFreesBothLibrariesAndClearsAddresses",
         {kCompleteFirst, kCompleteSecond, kImporterFirst, kImporterSecond},
         {},
         "release",
         "result=0\ndefaultsCalls=1\n"
         "encoder=qv_bc_enc_avc.so\nimporter=qv_mfimport.so\n"
         "defaults=1 check=1 infoInit=1 getInfo=1\n"
         "loaded: qv_bc_enc_avc.so qv_mfimport.so\n"
         "-- released\n" +
             kNothingLoaded},
        {"ImporterLoadsWhenFirstAskedFor",
         {kCompleteFirst, kImporterSecond},
         {},
         "lazy",
         "result=0\nloaded: qv_bc_enc_avc.so\ndefaultsCalls=1\n"
         "encoder=qv_bc_enc_avc.so\nimporter=qv_mpegin.so\n"
         "defaults=1 check=1 infoInit=1 getInfo=1\n"
         "loaded: qv_bc_enc_avc.so qv_mpegin.so\n"},
        // The importer's calls into its libraries are bound when first made, the encoder's at load.
        {"ImporterWithACallBoundWhenFirstMadeLoads",
         {kCompleteFirst, kUnboundImporterSecond},
         {},
         "load",
         kFirstRunWithSecondImporter},
        {"EncoderWithACallThatCannotBeBoundIsPassedOver",
         {kUnboundEncoderFirst, kCompleteSecond},
         {},
         "load",
         "result=0\ndefaultsCalls=1\n"
         "encoder=qv_enc_avc.so\nimporter=\n"
         "defaults=1 check=1 infoInit=0 getInfo=0\n"
         "loaded: qv_enc_avc.so\n"},
        {"LibrariesInCurrentFolderAreNotLoaded",
         {},
         {kCompleteFirst, kCompleteSecond, kImporterFirst},
         "load",
         "result=1\n"
         "encoder=\nimporter=(none)\n"
         "defaults=0 check=0 infoInit=0 getInfo=0\n"
         "loaded:\n"},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const LoaderCase& loaderCase, std::ostream* out) {
    *out << loaderCase.name;
}

// Each row gets its own fixture object and so its own temporary folder; libraries planted for one
// case cannot be found by another.
class LoaderTest : public testing::TestWithParam<LoaderCase> {
protected:
    void SetUp() override {
        fs::create_directory(searchFolder());
        fs::create_directory(currentFolder());
    }

    fs::path searchFolder() const { return caseFolder_ / "search"; }
    fs::path currentFolder() const { return caseFolder_ / "current"; }

    // copy_file throws when the target exists, so planting two libraries under one name in the
    // same folder fails the test instead of replacing the first.
    static void plant(const std::vector<PlantedLibrary>& libraries, const fs::path& folder) {
        for (const PlantedLibrary& library : libraries) {
            fs::copy_file(library.fixture, folder / library.asName);
        }
    }

    // Runs the driver with only the search folder on LD_LIBRARY_PATH and the current folder as its
    // working folder; gives its standard output.
    std::string runDriver(const char* scenario) const {
        // The inherited entry is skipped in the loop below, so the child sees exactly one
        // LD_LIBRARY_PATH; with two, which one counts would be left to the code that reads them.
        std::vector<std::string> environment{"LD_LIBRARY_PATH=" + searchFolder().string()};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string_view(*entry).starts_with("LD_LIBRARY_PATH=")) {
                continue;
            }
            environment.emplace_back(*entry);
        }
        // The pointers are taken only after the last string is added, because a growing vector
        // moves its strings and would leave earlier pointers dangling. execve needs the null at
        // the end.
        std::vector<char*> environmentPointers;
        for (std::string& entry : environment) {
            environmentPointers.push_back(entry.data());
        }
        environmentPointers.push_back(nullptr);
        std::string driver = QV_LOADER_DRIVER;
        std::string scenarioArgument = scenario;
        std::vector<char*> arguments{driver.data(), scenarioArgument.data(), nullptr};
        // Built before the fork, so that the child only has system calls to make before execve.
        const std::string workingFolder = currentFolder().string();

        int output[2];
        if (pipe(output) != 0) {
            ADD_FAILURE() << "pipe failed";
            return {};
        }
        const pid_t child = fork();
        if (child == 0) {
            // Standard output becomes a second descriptor for the pipe's write end, so both
            // original descriptors can be closed before the driver starts.
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            if (chdir(workingFolder.c_str()) == 0) {
                execve(driver.c_str(), arguments.data(), environmentPointers.data());
            }
            // Reached only when chdir or execve failed. _exit skips the exit handlers and stream
            // buffers inherited from the test process, and status 127 makes the expectation below
            // fail.
            _exit(127);
        }
        // The parent must give up its own write end: as long as one is open, read waits for more
        // and never returns 0.
        close(output[1]);
        std::string report;
        char chunk[4096];
        ssize_t count = 0;
        // The pipe is drained before waitpid, since a child that fills it would block in its write
        // while the parent waited for it to end.
        while ((count = read(output[0], chunk, sizeof chunk)) > 0) {
            report.append(chunk, static_cast<std::size_t>(count));
        }
        close(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // A driver killed by a signal fails here as well, even if the text it printed before that
        // is complete.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "driver status " << status;
        return report;
    }

private:
    // Declared before caseFolder_, whose initialiser calls path() on it; members are initialised
    // in declaration order.
    qv::testing::TempFolder temporary_;
    fs::path caseFolder_ = temporary_.path();
};

TEST_P(LoaderTest, Loads) {
    const LoaderCase& loaderCase = GetParam();
    plant(loaderCase.onSearchPath, searchFolder());
    plant(loaderCase.inCurrentFolder, currentFolder());
    EXPECT_EQ(runDriver(loaderCase.scenario), loaderCase.expectedReport);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LoaderTest, testing::ValuesIn(loaderCases()),
                         [](const testing::TestParamInfo<LoaderCase>& row) { return row.param.name; });

} // namespace
