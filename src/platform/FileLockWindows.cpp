// SPDX-License-Identifier: MIT
// The lock is a named mutex, its name made from the file's full path: the owning thread may take it again
// (through any copy of this code in the process), every other thread and process waits, and the system
// hands it on as abandoned when its holder dies.

#include "platform/FileLock.h"
#include "platform/WindowsText.h"

#include <windows.h>

#include <cstdint>
#include <cwctype>

namespace qv::platform {

namespace {

// Local to the session, like the programs that save the user's files; the path upper-cased, as the file
// system compares names.
std::wstring mutexName(std::wstring path) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const wchar_t unit : path)
        hash = (hash ^ uint16_t(std::towupper(unit))) * 0x100000001b3ull;
    wchar_t name[64];
    swprintf(name, 64, L"Local\\qv_config_avc-save-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

struct FileLock::Hold {
    HANDLE mutex = nullptr;
    ~Hold() {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
};

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    const auto fullPath = windows::systemPath(path);
    if (!fullPath)
        return;
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName(*fullPath).c_str());
    if (!mutex)
        return;
    switch (WaitForSingleObject(mutex, DWORD(wait.count()))) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED: // its holder died: what it wrote is whole or not there, as after any killed save
        hold_ = std::make_unique<Hold>();
        hold_->mutex = mutex;
        result_ = FileLockResult::Held;
        return;
    case WAIT_TIMEOUT:
        result_ = FileLockResult::Busy;
        break;
    default:
        break;
    }
    CloseHandle(mutex);
}

FileLock::~FileLock() = default;

} // namespace qv::platform
