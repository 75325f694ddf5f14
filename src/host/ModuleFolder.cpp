/*
 * Asks the system which loaded binary contains the address of a constant compiled into this code,
 * and returns the absolute folder of that binary.
 */
#include "host/ModuleFolder.h"

#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace qv::host {
namespace {

// Any address inside this file's binary names the binary.
constexpr char kAnchor = 0;

} // namespace

QString moduleFolder() {
#ifdef _WIN32
    HMODULE module = nullptr;
    // With the from-address flag the second argument is an address, not a name; the unchanged
    // reference count means there is no handle to release.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&kAnchor), &module))
        return {};
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length equal to the buffer size means the path was cut short, so it is rejected like a
    // failure.
    if (length == 0 || length == MAX_PATH)
        return {};
    return QFileInfo(QString::fromWCharArray(path, static_cast<qsizetype>(length))).absolutePath();
#else
    Dl_info info{};
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
#endif
}

} // namespace qv::host
