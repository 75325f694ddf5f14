// SPDX-License-Identifier: MIT
#include "platform/FileIo.h"
#include "platform/FileLock.h"
#include "platform/ReadToEnd.h"
#include "platform/WindowsText.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace qv::platform {

namespace {

using windows::systemPath;
using windows::utf16FromUtf8;
using windows::utf8FromUtf16;
using windows::withLengthPrefix;

constexpr unsigned kNameAttempts = 100;
constexpr std::wstring_view kTemporaryEnding = L".tmp";
// One write call takes at most a DWORD's worth; a smaller piece keeps every call well inside it.
constexpr std::size_t kLargestPiece = std::size_t(1) << 30;

// Closes the handle when the scope ends.
struct OwnedHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE opened) : handle(opened) {}
    ~OwnedHandle() { reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    bool valid() const { return handle != INVALID_HANDLE_VALUE; }
    bool reset() {
        const bool closed = !valid() || CloseHandle(handle) != 0;
        handle = INVALID_HANDLE_VALUE;
        return closed;
    }
};

std::wstring folderOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L'\\');
    return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator);
}

std::wstring fileNameOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L'\\');
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Where a save of a path ends up: a symbolic link is followed to the file it names, which is replaced
// while the link stays; the path itself otherwise.
struct Target {
    std::wstring path;
    bool exists = false;
    DWORD attributes = 0;
};

std::optional<std::wstring> finalPathOf(const std::wstring& linkPath) {
    OwnedHandle file(CreateFileW(linkPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid())
        return std::nullopt;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.handle, path.data(), DWORD(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length + 1);
    }
}

// False when the system cannot say what the name is: anything but "no such file" fails the save rather
// than guessing.
bool resolveTarget(const std::wstring& path, Target& target) {
    target.path = path;
    target.attributes = GetFileAttributesW(path.c_str());
    if (target.attributes == INVALID_FILE_ATTRIBUTES)
        return isMissing(GetLastError());
    target.exists = true;
    if (target.attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        const std::optional<std::wstring> finalPath = finalPathOf(path);
        if (!finalPath)
            return false;
        target.path = withLengthPrefix(*finalPath);
        target.attributes = GetFileAttributesW(target.path.c_str());
        if (target.attributes == INVALID_FILE_ATTRIBUTES)
            return false;
    }
    return true;
}

// Whether the file could be written and removed now: not read-only, not denied by its security, and not
// held open by anyone who shares it for reading only. Asked before anything is written, so a save that
// cannot replace the file fails without a trace.
bool mayReplace(const std::wstring& path) {
    OwnedHandle probe(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return probe.valid();
}

std::wstring temporaryName(const std::wstring& prefix, unsigned attempt) {
    static const auto seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    wchar_t rest[40];
    std::swprintf(rest, std::size(rest), L"%lu-%08x%ls", GetCurrentProcessId(), seed + attempt * 2654435761u,
                  std::wstring(kTemporaryEnding).c_str());
    return prefix + rest;
}

bool processIsGone(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// Removes the temporary files of saves of the same target whose process is gone (killed mid-way).
void removeStaleTemporaries(const std::wstring& folder, const std::wstring& prefix) {
    WIN32_FIND_DATAW entry{};
    const std::wstring pattern =
        withLengthPrefix(folder + L"\\" + prefix + L"*" + std::wstring(kTemporaryEnding));
    HANDLE listing = FindFirstFileW(pattern.c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring_view name = entry.cFileName;
        if (!name.starts_with(prefix) || !name.ends_with(kTemporaryEnding))
            continue;
        wchar_t* end = nullptr;
        const unsigned long processId = std::wcstoul(entry.cFileName + prefix.size(), &end, 10);
        if (processId == 0 || *end != L'-' || processId == GetCurrentProcessId())
            continue;
        if (processIsGone(DWORD(processId)))
            DeleteFileW(withLengthPrefix(folder + L"\\" + std::wstring(name)).c_str());
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = DWORD(std::min(bytes.size(), kLargestPiece));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

FileContents readFileNamed(const std::wstring& name) {
    FileContents contents;
    // Others may go on reading, writing and replacing the file meanwhile, as they may on other systems.
    OwnedHandle file(CreateFileW(name.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        contents.result = isMissing(GetLastError()) ? FileReadResult::Missing : FileReadResult::Unreadable;
        return contents;
    }
    // Only a file on a disk is read: a pipe or a device in the file's place could block or never end.
    LARGE_INTEGER size{};
    if (GetFileType(file.handle) != FILE_TYPE_DISK || !GetFileSizeEx(file.handle, &size)) {
        contents.result = FileReadResult::Unreadable;
        return contents;
    }
    return readToEnd(std::size_t(size.QuadPart), [&](char* buffer, std::size_t room) -> long long {
        DWORD got = 0;
        if (!ReadFile(file.handle, buffer, DWORD(std::min(room, kLargestPiece)), &got, nullptr))
            return -1;
        return got;
    });
}

} // namespace

FileContents readWholeFile(const std::string& path) {
    const std::optional<std::wstring> name = systemPath(path);
    if (!name)
        return FileContents{FileReadResult::Unreadable, nullptr, 0};
    return readFileNamed(*name);
}

struct AtomicFileWriter::Temporary {
    std::optional<FileLock> lock; // of the path as given, when the writer was asked to hold it
    Target target;
    std::wstring folder;
    std::wstring prefix;
    std::wstring path;
    OwnedHandle file;
    bool failed = false;

    ~Temporary() { abandon(); }

    bool open() {
        // CREATE_NEW makes a name taken by anyone else fail, and the next attempt tries another. Nobody
        // else may open the file while it is written.
        for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::wstring candidate = withLengthPrefix(folder + L"\\" + temporaryName(prefix, attempt));
            file.handle = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file.valid()) {
                path = candidate;
                return true;
            }
            if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
                return false;
        }
        return false;
    }

    bool commit() {
        if (!file.valid() || failed)
            return false;
        if (!FlushFileBuffers(file.handle) || !file.reset())
            return false;
        // Replacing keeps the old file's attributes, security and creation time; the old file stays as it
        // was when the replacement fails. A file that appeared meanwhile is replaced like any other.
        const bool placed =
            target.exists ? ReplaceFileW(target.path.c_str(), path.c_str(), nullptr, 0, nullptr, nullptr) != 0
                          : MoveFileExW(path.c_str(), target.path.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        if (!placed)
            return false;
        path.clear();
        removeStaleTemporaries(folder, prefix);
        return true;
    }

    void abandon() {
        file.reset();
        if (!path.empty()) {
            DeleteFileW(path.c_str());
            path.clear();
        }
    }
};

AtomicFileWriter::AtomicFileWriter(const std::string& path, TargetNameCheck acceptsTarget,
                                   std::optional<std::chrono::milliseconds> lockWait) {
    const std::optional<std::wstring> name = systemPath(path);
    if (!name)
        return;
    auto temporary = std::make_unique<Temporary>();
    // The lock goes by the path's name, so it is taken before the path is resolved.
    if (lockWait && !temporary->lock.emplace(path, *lockWait).held())
        return;
    if (!resolveTarget(*name, temporary->target))
        return;
    // Only a file is replaced, and only one this process may change now.
    if (temporary->target.exists &&
        ((temporary->target.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) ||
         !mayReplace(temporary->target.path)))
        return;
    const std::wstring fileName = fileNameOf(temporary->target.path);
    const std::optional<std::string> fileNameUtf8 = utf8FromUtf16(fileName);
    if (fileName.empty() || !fileNameUtf8 || (acceptsTarget && !acceptsTarget(*fileNameUtf8)))
        return;
    const std::optional<std::wstring> prefix = utf16FromUtf8(temporaryNamePrefix(*fileNameUtf8));
    if (!prefix)
        return;
    temporary->folder = folderOf(temporary->target.path);
    temporary->prefix = *prefix;
    if (temporary->open())
        temporary_ = std::move(temporary);
}

AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::isOpen() const {
    return temporary_ != nullptr;
}

// By the name the path was resolved to, which is also the one replaced. Here a save resolves by name, so
// a folder on the way swapped for a junction since still leads the read, like the replacement, elsewhere.
FileContents AtomicFileWriter::readTarget() const {
    if (!temporary_)
        return FileContents{FileReadResult::Unreadable, nullptr, 0};
    return readFileNamed(temporary_->target.path);
}

bool AtomicFileWriter::write(std::string_view bytes) {
    if (!temporary_ || temporary_->failed)
        return false;
    temporary_->failed = !writeAll(temporary_->file.handle, bytes);
    return !temporary_->failed;
}

bool AtomicFileWriter::seek(std::uint64_t offset) {
    if (!temporary_ || temporary_->failed)
        return false;
    LARGE_INTEGER position{};
    position.QuadPart = LONGLONG(offset);
    temporary_->failed = !SetFilePointerEx(temporary_->file.handle, position, nullptr, FILE_BEGIN);
    return !temporary_->failed;
}

bool AtomicFileWriter::commit() {
    if (!temporary_)
        return false;
    const bool committed = temporary_->commit();
    temporary_.reset();
    return committed;
}

} // namespace qv::platform
