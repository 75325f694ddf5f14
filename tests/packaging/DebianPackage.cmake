# SPDX-License-Identifier: MIT
# The Debian packages made by CPack, the runtime and -dev: their control fields (names, version,
# dependencies found from the binaries, -dev needing the runtime of its version), their files under /usr
# only, lintian's verdict, and both unpacked into one tree, checked like an installation with the consumer
# project built against it.
# Expects BUILD_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, MULTIARCH, MODULE_DIR, LIBRARIES, VERSION.
include(${CMAKE_CURRENT_LIST_DIR}/InstalledTree.cmake)

function(run output)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}${err}")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

function(expect_fields package)
    run(fields dpkg-deb --field ${package} Package Version Architecture Depends Maintainer)
    foreach(expected IN LISTS ARGN)
        if(NOT fields MATCHES "${expected}")
            message(SEND_ERROR "${package}'s control fields lack \"${expected}\":\n${fields}")
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(ignored ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${WORK_DIR})
set(runtime ${WORK_DIR}/qv-config-avc_${VERSION}_amd64.deb)
set(development ${WORK_DIR}/qv-config-avc-dev_${VERSION}_amd64.deb)
file(GLOB packages ${WORK_DIR}/*.deb)
list(SORT packages)
if(NOT packages STREQUAL "${development};${runtime}")
    message(FATAL_ERROR "expected ${runtime} and ${development}, found [${packages}]")
endif()

set(common "Version: ${VERSION}\n" "Architecture: amd64\n" "Maintainer: [^\n<]+ <[^@>]+@[^>]+>\n")
expect_fields(${runtime} "Package: qv-config-avc\n" ${common} "libc6 \\(>= " "libstdc\\+\\+6 \\(>= "
              "libqt6widgets6 \\(>= ")
expect_fields(${development} "Package: qv-config-avc-dev\n" ${common}
              "Depends: qv-config-avc \\(= ${VERSION}\\)\n")

foreach(package IN LISTS packages)
    run(listing dpkg-deb --contents ${package})
    string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
    foreach(path IN LISTS paths)
        if(NOT path MATCHES "^\\./(usr/.*)?$")
            message(SEND_ERROR "${package} installs outside /usr: ${path}")
        endif()
    endforeach()
    run(ignored dpkg-deb --extract ${package} ${WORK_DIR}/root)
endforeach()

# Every error and warning lintian has, and its notes on hardening (fortified functions and bind-now are
# only notes, yet the build is meant to have them).
run(verdict lintian --display-info --no-tag-display-limit ${packages})
string(REGEX MATCHALL "(^|\n)([EW]: [^\n]*|I: [^:\n]+: hardening-[^\n]*)" findings "${verdict}")
if(findings)
    message(SEND_ERROR "lintian finds:\n${verdict}")
endif()

set(SYSROOT ${WORK_DIR}/root)
set(ROOT ${SYSROOT}/usr)
set(PC_DIR lib/${MULTIARCH}/pkgconfig)
qv_check_installed_tree()
qv_build_consumer()
