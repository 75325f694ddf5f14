// SPDX-License-Identifier: MIT
// The module's entry for the Windows loader: it keeps no per-thread data, so it asks not to be called for
// every thread that starts or ends, and attaching never fails.

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(module);
    return TRUE;
}
