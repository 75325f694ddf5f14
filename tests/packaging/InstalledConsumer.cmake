# SPDX-License-Identifier: MIT
# A fresh `cmake --install` into a folder of its own, checked as a tree, then the consumer project built
# against it through the CMake package and through pkg-config, and its hosts run.
# Expects BUILD_DIR, CONSUMER_DIR, WORK_DIR, GENERATOR, MODULE_DIR, LIBRARIES, VERSION.
include(${CMAKE_CURRENT_LIST_DIR}/InstalledTree.cmake)

set(ROOT ${WORK_DIR}/prefix)
set(PC_DIR lib/pkgconfig)
file(REMOVE_RECURSE ${WORK_DIR})
qv_run_step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT})
qv_check_installed_tree()
qv_build_consumer()
