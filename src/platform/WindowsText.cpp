// SPDX-License-Identifier: MIT
#include "platform/WindowsText.h"

#include <windows.h>

namespace qv::platform::windows {

namespace {

constexpr std::wstring_view kLengthPrefix = L"\\\\?\\";
constexpr std::wstring_view kUncLengthPrefix = L"\\\\?\\UNC\\";

} // namespace

std::optional<std::wstring> utf16FromUtf8(std::string_view utf8) {
    if (utf8.empty())
        return std::wstring();
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring utf16(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), utf16.data(), length);
    // Not every implementation of the conversion refuses broken input; one that replaced something does
    // not give the same bytes back.
    if (utf8FromUtf16(utf16) != utf8)
        return std::nullopt;
    return utf16;
}

std::optional<std::string> utf8FromUtf16(std::wstring_view utf16) {
    if (utf16.empty())
        return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), int(utf16.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::nullopt;
    std::string utf8(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), int(utf16.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::wstring withLengthPrefix(std::wstring absolutePath) {
    // Below the limit the path stays as it is, as the user would see it in messages and dialogs.
    if (absolutePath.size() < MAX_PATH || absolutePath.starts_with(kLengthPrefix))
        return absolutePath;
    if (absolutePath.starts_with(L"\\\\"))
        return std::wstring(kUncLengthPrefix) + absolutePath.substr(2);
    return std::wstring(kLengthPrefix) + absolutePath;
}

std::optional<std::wstring> systemPath(std::string_view utf8) {
    std::optional<std::wstring> path = utf16FromUtf8(utf8);
    if (!path || path->empty() || path->find(L'\0') != std::wstring::npos)
        return std::nullopt;
    if (path->starts_with(kLengthPrefix))
        return path;
    // The extended form is taken literally by the system, so the full path is made here first.
    const DWORD needed = GetFullPathNameW(path->c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return std::nullopt;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path->c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return std::nullopt;
    full.resize(length);
    return withLengthPrefix(std::move(full));
}

} // namespace qv::platform::windows
