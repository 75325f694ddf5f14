# SPDX-License-Identifier: MIT
# What a cross build for Windows needs beyond the toolchain file: GoogleTest compiled by the cross
# compiler from Debian's sources, and Wine as the emulator that CTest (and test discovery) runs the
# programs with, in a Wine prefix of the build's own.

if(QV_BUILD_TESTS)
    set(QV_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, compiled for the target")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    # Included before the project's warning options, and as a system folder, so its code is not ours to fix.
    add_subdirectory(${QV_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Its own CMake files name the targets GTest::gtest and GTest::gtest_main, as the installed package does.
endif()

find_program(QV_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(QV_WINE NAMES wine64 wine REQUIRED)
set(QV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "The Wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${QV_WINE} ${QV_WINE_PREFIX})
# Wine shows the build machine's file system as drive Z:, so the paths compiled into the tests name it so.
set(QV_RUN_PATH_PREFIX "Z:")
