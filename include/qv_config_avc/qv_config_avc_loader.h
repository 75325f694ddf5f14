/* SPDX-License-Identifier: MIT */
/* Loading the configuration module from a host, with every entry point typed.
 *
 * Header-only and plain C (it also compiles as C++): include it, call qvConfigAvcOpen with the module's
 * file name (found by the system's library search) or its path, use the entry points of the filled
 * QvConfigAvcModule, and call qvConfigAvcClose when done. On POSIX systems link with -ldl where the C
 * library does not include it.
 */
#ifndef QV_CONFIG_AVC_LOADER_H
#define QV_CONFIG_AVC_LOADER_H

#include "qv_config_avc/qv_config_avc.h"

#include <string.h>

#if defined(_WIN32)
#include <wchar.h>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The module's file name, for the system's library search. */
#if defined(_WIN32)
#define QV_CONFIG_AVC_MODULE_FILE "qv_config_avc.dll"
#else
#define QV_CONFIG_AVC_MODULE_FILE "qv_config_avc.so"
#endif

/* A loaded module and its entry points; all null when it is not loaded. */
typedef struct QvConfigAvcModule {
    void* library;
    AVCConfigGetAPIExtFn getApi;
    AVCConfigModuleInfoFn info;
    AVCConfigLoadFileFn load;
    AVCConfigSaveFileFn save;
    AVCConfigShowDialogFn dialog;
} QvConfigAvcModule;

/* The one place where an address the system hands out as an object pointer becomes a function pointer.
 * ISO C leaves that conversion undefined, but every system that loads shared libraries gives both the same
 * representation (POSIX requires it for dlsym, and AVCConfigGetAPIExt hands out code addresses as void*
 * on every system), so the bytes are copied over rather than cast, which no compiler warns about. The result
 * is cast to the entry point's own type before any call. */
typedef void (*QvConfigAvcAnyFn)(void);

static inline QvConfigAvcAnyFn qvConfigAvcFunctionAt(void* address) {
    QvConfigAvcAnyFn function = 0;
    typedef char QvConfigAvcSameSize[sizeof function == sizeof address ? 1 : -1];
    (void)sizeof(QvConfigAvcSameSize);
    memcpy(&function, &address, sizeof function);
    return function;
}

/* Releases the module (nothing when none is loaded) and clears every entry point. */
static inline void qvConfigAvcClose(QvConfigAvcModule* module) {
    if (module == 0)
        return;
    if (module->library != 0) {
#if defined(_WIN32)
        FreeLibrary((HMODULE)module->library);
#else
        dlclose(module->library);
#endif
    }
    memset(module, 0, sizeof *module);
}

/* Loads the module from `nameOrPath` (UTF-8; a bare file name such as QV_CONFIG_AVC_MODULE_FILE uses the
 * system's search, anything with a folder loads that file, a relative path from the current folder) and fills
 * every entry point. Returns 0 on success; 1, with `module` cleared and nothing left loaded, when the file
 * does not load or does not hand out all four entry points. */
static inline int qvConfigAvcOpen(QvConfigAvcModule* module, const char* nameOrPath) {
    QvConfigAvcAnyFn getApi = 0;
    if (module == 0)
        return 1;
    memset(module, 0, sizeof *module);
    if (nameOrPath == 0 || nameOrPath[0] == '\0')
        return 1;
#if defined(_WIN32)
    {
        static const DWORD kNameSearch = LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
        /* A path's own folder is searched for the libraries it needs; the current folder never is. */
        static const DWORD kPathSearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
        enum { kPathCapacity = MAX_PATH * 4 };
        wchar_t widePath[kPathCapacity];
        wchar_t fullPath[kPathCapacity];
        wchar_t* slash;
        DWORD fullLength;
        HMODULE library;
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nameOrPath, -1, widePath, kPathCapacity) == 0)
            return 1;
        /* The folder whose libraries a path's library may load is read from backslashes only. */
        for (slash = wcschr(widePath, L'/'); slash != 0; slash = wcschr(slash, L'/'))
            *slash = L'\\';
        if (wcschr(widePath, L'\\') == 0) {
            library = LoadLibraryExW(widePath, 0, kNameSearch);
        } else {
            /* That search takes only a full path: a relative one is made full against the current folder. */
            fullLength = GetFullPathNameW(widePath, kPathCapacity, fullPath, 0);
            if (fullLength == 0 || fullLength >= kPathCapacity)
                return 1;
            library = LoadLibraryExW(fullPath, 0, kPathSearch);
        }
        if (library == 0)
            return 1;
        module->library = (void*)library;
        /* Already a function pointer: a cast between function types, no object pointer involved. */
        getApi = (QvConfigAvcAnyFn)GetProcAddress(library, "AVCConfigGetAPIExt");
    }
#else
    module->library = dlopen(nameOrPath, RTLD_NOW | RTLD_LOCAL);
    if (module->library == 0)
        return 1;
    getApi = qvConfigAvcFunctionAt(dlsym(module->library, "AVCConfigGetAPIExt"));
#endif
    if (getApi == 0) {
        qvConfigAvcClose(module);
        return 1;
    }
    module->getApi = (AVCConfigGetAPIExtFn)getApi;
    module->info = (AVCConfigModuleInfoFn)qvConfigAvcFunctionAt(module->getApi(QV_AVC_FN_MODULE_INFO));
    module->load = (AVCConfigLoadFileFn)qvConfigAvcFunctionAt(module->getApi(QV_AVC_FN_LOAD_FILE));
    module->save = (AVCConfigSaveFileFn)qvConfigAvcFunctionAt(module->getApi(QV_AVC_FN_SAVE_FILE));
    module->dialog = (AVCConfigShowDialogFn)qvConfigAvcFunctionAt(module->getApi(QV_AVC_FN_SHOW_DIALOG));
    if (module->info == 0 || module->load == 0 || module->save == 0 || module->dialog == 0) {
        qvConfigAvcClose(module);
        return 1;
    }
    return 0;
}

#ifdef __cplusplus
}
#endif

#endif /* QV_CONFIG_AVC_LOADER_H */
