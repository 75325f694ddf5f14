// SPDX-License-Identifier: MIT
// Every system call of a save and of a load fails once, in turn, in every way it can fail: the result is
// honest, the old file stays byte for byte, no temporary file and no descriptor is left behind, and a
// load never stores part of a file.

#include "FaultShim.h"
#include "platform/FileLock.h"
#include "settings/RealisticSettings.h"
#include "settings/SettingsFile.h"
#include "support/SameRecord.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

// Runs saves and loads of a settings file while the preloaded library makes one chosen system call
// misbehave. The fixture first records, without faults, the texts, file mode and loaded record
// that a correct operation gives; these are the yardstick for each later case. A case goes in a
// fixed order: prepare the folder, count the open descriptors, arm, run, disarm, and only then
// check. The library's state belongs to the whole process, so the checks' own file access would be
// counted or failed if it were still armed. For each fault a run that only counts comes first and
// tells how many positions there are to fail.
struct Fault {
    const char* call;
    QvFault fault;
};

// The library compares these names with strcmp against its own wrappers. A name it has no wrapper
// for would count no calls, and so give no cases without any failure showing. It keeps the pointer
// it is given, which is fine for literals. With QV_FAULT_NOT_SUPPORTED an open that asks for a
// named file is counted but goes through.
constexpr Fault kFaults[] = {
    {"open", QV_FAULT_IO_ERROR},     {"open", QV_FAULT_INTERRUPTED},    {"open", QV_FAULT_NOT_SUPPORTED},
    {"openat", QV_FAULT_IO_ERROR},   {"openat", QV_FAULT_INTERRUPTED},  {"openat", QV_FAULT_NOT_SUPPORTED},
    {"read", QV_FAULT_IO_ERROR},     {"read", QV_FAULT_INTERRUPTED},    {"read", QV_FAULT_SHORT},
    {"write", QV_FAULT_IO_ERROR},    {"write", QV_FAULT_NO_SPACE},      {"write", QV_FAULT_INTERRUPTED},
    {"write", QV_FAULT_SHORT},       {"fsync", QV_FAULT_IO_ERROR},      {"fsync", QV_FAULT_NO_SPACE},
    {"close", QV_FAULT_IO_ERROR},    {"close", QV_FAULT_INTERRUPTED},   {"renameat", QV_FAULT_IO_ERROR},
    {"linkat", QV_FAULT_IO_ERROR},   {"linkat", QV_FAULT_NO_SPACE},     {"fstat", QV_FAULT_IO_ERROR},
    {"fstatat", QV_FAULT_IO_ERROR},  {"fchmod", QV_FAULT_IO_ERROR},     {"fchown", QV_FAULT_IO_ERROR},
    {"unlinkat", QV_FAULT_IO_ERROR}, {"readlinkat", QV_FAULT_IO_ERROR}, {"fcntl", QV_FAULT_IO_ERROR},
    {"fcntl", QV_FAULT_INTERRUPTED}, {"fcntl", QV_FAULT_NO_LOCKS},      {"pread", QV_FAULT_IO_ERROR},
    {"pwrite", QV_FAULT_IO_ERROR},   {"pwrite", QV_FAULT_NO_SPACE},
};

enum class Operation { Save, Load };

// The file the operation names, and what the folder holds before it.
struct Scenario {
    // Used in failure labels only.
    const char* name;
    const char* path;     // what the operation is given
    const char* realFile; // the file holding the contents ("" when there is none yet)
    // When true, path is a symbolic link to realFile.
    bool linked;
};

constexpr Scenario kScenarios[] = {
    {"an existing file", "keep.cfg", "keep.cfg", false},
    {"a new file", "new.cfg", "", false},
    {"a file behind a link", "link.cfg", "real.cfg", true},
};

// Set by chmod, so the umask has no part in it; a save over an old file must keep it.
constexpr mode_t kOldMode = 0640;
constexpr unsigned char kUntouched = 0xAB;

// The iteration holds a descriptor on /proc/self/fd itself and counts it. Both sides of a
// comparison include that one, so equal counts still mean that nothing leaked.
std::size_t openDescriptors() {
    return std::size_t(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Follows links and drops the file type bits. A file that cannot be examined gives 0, which
// differs from kOldMode.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Fills every byte, padding included, so that a write to any part of the record can show.
AVCEncoderSettings untouchedRecord() {
    AVCEncoderSettings record;
    std::memset(&record, kUntouched, sizeof record);
    return record;
}

class FaultInjection : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_DEFAULT searches what is loaded into the process, so the pointers are null when the
        // library was not preloaded. The assertion below then ends SetUp, and the test body is not
        // run.
        arm = reinterpret_cast<QvFaultArmFn>(dlsym(RTLD_DEFAULT, "qvFaultArm"));
        disarm = reinterpret_cast<QvFaultDisarmFn>(dlsym(RTLD_DEFAULT, "qvFaultDisarm"));
        refuseUnnamedFiles =
            reinterpret_cast<QvFaultRefuseUnnamedFilesFn>(dlsym(RTLD_DEFAULT, "qvFaultRefuseUnnamedFiles"));
        ASSERT_TRUE(arm && disarm && refuseUnnamedFiles)
            << "run with the fault library preloaded (LD_PRELOAD)";
        oldRecord = realisticHd1080High();
        // The two records are given different bit rates so that the old and the new version of the
        // file can be told apart.
        oldRecord.bit_rate = 1234567;
        newRecord = realisticHd1080High();
        newRecord.bit_rate = 7654321;
        // The texts a save writes without faults, over an old file and into a new one.
        writeFile(folder.file("reference.cfg"), "; kept by every save\n");
        ASSERT_EQ(settings::saveSettingsFile(&oldRecord, folder.file("reference.cfg").c_str()), 0);
        oldText = readFile(folder.file("reference.cfg"));
        ASSERT_EQ(settings::saveSettingsFile(&newRecord, folder.file("reference.cfg").c_str()), 0);
        savedOverOld = readFile(folder.file("reference.cfg"));
        ASSERT_EQ(settings::saveSettingsFile(&newRecord, folder.file("fresh.cfg").c_str()), 0);
        savedAsNew = readFile(folder.file("fresh.cfg"));
        // The mode of a created file depends on the environment, such as the umask, so it is
        // measured rather than fixed in a constant.
        newFileMode = modeOf(folder.file("fresh.cfg"));
        // Starts from the same fill as a load in run(), so any byte a load leaves alone has the
        // same value in both records.
        loadedOld = untouchedRecord();
        // The reference file holds the new record by now; the old text goes back in before it is
        // loaded.
        writeFile(folder.file("reference.cfg"), oldText);
        ASSERT_EQ(settings::loadSettingsFile(&loadedOld, folder.file("reference.cfg").c_str()), 0);
        fs::remove(folder.file("reference.cfg"));
        fs::remove(folder.file("fresh.cfg"));
    }

    // Empties the folder first, so a lock file or changed contents from the case before cannot
    // affect this one. Removing a link removes the link itself, not the file behind it.
    void prepare(const Scenario& scenario) {
        for (const auto& name : namesIn(folder.path()))
            fs::remove(folder.file(name));
        if (*scenario.realFile) {
            writeFile(folder.file(scenario.realFile), oldText);
            chmod(folder.file(scenario.realFile).c_str(), kOldMode);
        }
        // The target is a bare name, which the system resolves in the link's own folder.
        if (scenario.linked)
            fs::create_symlink(scenario.realFile, folder.file(scenario.path));
    }

    // Gives the record a known value before each operation: the new settings for a save, the fill
    // pattern for a load. The caller can therefore pass the same record again without clearing it.
    int32_t run(const Scenario& scenario, Operation operation, AVCEncoderSettings& record) {
        const std::string path = folder.file(scenario.path);
        if (operation == Operation::Save) {
            record = newRecord;
            return settings::saveSettingsFile(&record, path.c_str());
        }
        record = untouchedRecord();
        return settings::loadSettingsFile(&record, path.c_str());
    }

    // What the folder must hold after the operation, given its result.
    void expectHonestOutcome(const Scenario& scenario, Operation operation, int32_t result,
                             const AVCEncoderSettings& record, const std::string& label) {
        // A new file has no realFile, so its contents are looked for under the path the save was
        // given.
        const std::string contentsFile = folder.file(*scenario.realFile ? scenario.realFile : scenario.path);
        std::set<std::string> expectedNames;
        if (*scenario.realFile)
            expectedNames.insert(scenario.realFile);
        expectedNames.insert(scenario.path);
        const bool created = operation == Operation::Save && result == 0 && !*scenario.realFile;
        // A new file may exist only after a save that reported success. For new.cfg a load or a
        // failed save expects an empty folder; for link.cfg both link.cfg and real.cfg are
        // expected.
        if (!created && !*scenario.realFile)
            expectedNames.erase(scenario.path);
        std::set<std::string> names = namesIn(folder.path());
        // Whether a lock file may remain is judged separately by expectLeftLockFileTakenOver.
        names.erase(lockFileOf(scenario));
        EXPECT_EQ(names, expectedNames) << label;
        // A save must replace the contents behind the link and not the link itself.
        if (scenario.linked) {
            EXPECT_TRUE(fs::is_symlink(folder.file(scenario.path))) << label;
        }

        if (operation == Operation::Load) {
            // A load returns 0 even when a call failed, so the result cannot tell what happened.
            // The record can: it must equal a complete load or be untouched, and any mixture of
            // the two fails.
            EXPECT_EQ(result, 0) << label;
            const AVCEncoderSettings whole = *scenario.realFile ? loadedOld : untouchedRecord();
            EXPECT_TRUE(sameBytes(record, whole) || sameBytes(record, untouchedRecord())) << label;
            EXPECT_EQ(readFile(contentsFile), *scenario.realFile ? oldText : "") << label;
            return;
        }
        // Success despite a fault is allowed, for instance after a short write that was continued,
        // but then the whole new text must be there.
        if (result == 0) {
            EXPECT_EQ(readFile(contentsFile), *scenario.realFile ? savedOverOld : savedAsNew) << label;
            EXPECT_EQ(modeOf(contentsFile), *scenario.realFile ? kOldMode : newFileMode) << label;
        } else {
            EXPECT_EQ(result, 1) << label;
            if (*scenario.realFile) {
                EXPECT_EQ(readFile(contentsFile), oldText) << label;
                EXPECT_EQ(modeOf(contentsFile), kOldMode) << label;
            }
        }
    }

    // Named after the real file, so for link.cfg it is the lock of real.cfg.
    std::string lockFileOf(const Scenario& scenario) const {
        return platform::lockFileName(*scenario.realFile ? scenario.realFile : scenario.path);
    }

    // A save that fails before it holds its lock may leave the lock's file; it blocks nobody, and the next
    // save takes it over and removes it.
    void expectLeftLockFileTakenOver(const Scenario& scenario, const std::string& label) {
        if (!fs::exists(folder.file(lockFileOf(scenario))))
            return;
        // This save runs disarmed and rewrites the file, so it has to come after the checks of the
        // outcome.
        AVCEncoderSettings again = newRecord;
        EXPECT_EQ(settings::saveSettingsFile(&again, folder.file(scenario.path).c_str()), 0) << label;
        EXPECT_FALSE(fs::exists(folder.file(lockFileOf(scenario)))) << label;
    }

    QvFaultArmFn arm = nullptr;
    QvFaultDisarmFn disarm = nullptr;
    QvFaultRefuseUnnamedFilesFn refuseUnnamedFiles = nullptr;
    TempFolder folder;
    AVCEncoderSettings oldRecord{}, newRecord{}, loadedOld{};
    std::string oldText, savedOverOld, savedAsNew;
    mode_t newFileMode = 0;
};

// Where the file system has no locks, a save goes on as saves did before they locked, and leaves nothing.
TEST_F(FaultInjection, ASaveWhereTheFileSystemHasNoLocksStillSaves) {
    const Scenario& existing = kScenarios[0];
    prepare(existing);
    // Only the first fcntl call fails; later ones are passed on.
    arm("fcntl", 1, QV_FAULT_NO_LOCKS);
    AVCEncoderSettings record{};
    EXPECT_EQ(run(existing, Operation::Save, record), 0);
    disarm();
    EXPECT_EQ(readFile(folder.file(existing.path)), savedOverOld);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{existing.path});
}

// Once where the file system has unnamed temporary files, once where it has not (named ones then).
TEST_F(FaultInjection, EveryCallOfASaveAndOfALoadFailsInTurn) {
    std::size_t casesRun = 0;
    for (const bool unnamedFiles : {true, false}) {
        // Arming and disarming leave this setting alone, so it holds for all the cases of this
        // round.
        refuseUnnamedFiles(!unnamedFiles);
        for (const Scenario& scenario : kScenarios) {
            for (const Operation operation : {Operation::Save, Operation::Load}) {
                for (const Fault& fault : kFaults) {
                    prepare(scenario);
                    AVCEncoderSettings record{};
                    // The library's count is 1 at the first call and never equals 0, so nothing
                    // fails here.
                    arm(fault.call, 0, fault.fault);
                    run(scenario, operation, record);
                    const long calls = disarm();
                    // With 3 calls counted, the cases fail calls 1, 2 and 3; with none there is no
                    // case. Extra calls that a fault itself brings about, such as retries, are not
                    // failed in turn.
                    for (long nth = 1; nth <= calls; ++nth) {
                        const std::string label =
                            std::string(operation == Operation::Save ? "save of " : "load of ") +
                            scenario.name + (unnamedFiles ? "" : " without unnamed files") + ", call " +
                            std::to_string(nth) + " of " + fault.call + " fails as " +
                            std::to_string(int(fault.fault));
                        // The run before, counting or failing, may have changed the folder.
                        prepare(scenario);
                        // Taken before arming, so that reading /proc/self/fd does not use up the
                        // nth call.
                        const std::size_t descriptors = openDescriptors();
                        arm(fault.call, nth, fault.fault);
                        const int32_t result = run(scenario, operation, record);
                        disarm();
                        EXPECT_EQ(openDescriptors(), descriptors) << label;
                        expectHonestOutcome(scenario, operation, result, record, label);
                        expectLeftLockFileTakenOver(scenario, label);
                        ++casesRun;
                    }
                }
            }
        }
    }
    // The setting would otherwise carry over to later tests in the same process.
    refuseUnnamedFiles(0);
    // A save makes calls of each kind that matters; an empty table would prove nothing.
    EXPECT_GT(casesRun, 200u);
}

} // namespace
} // namespace qv::testing
