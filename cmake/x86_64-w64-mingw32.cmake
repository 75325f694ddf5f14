# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix threads variant, for std::thread and
# std::mutex). Used by the windows preset (scripts/windows.sh); the tests run under Wine through CTest's
# emulator setting.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(qv_mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${qv_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${qv_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${qv_mingw_triple}-windres)
set(CMAKE_AR ${qv_mingw_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${qv_mingw_triple}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${qv_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the threads library go into every binary, so a DLL or program needs only
# Windows' own DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
