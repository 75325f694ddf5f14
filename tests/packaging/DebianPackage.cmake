# The Debian package made by CPack: its control fields (name, version, dependencies found from the
# binaries), its files under /usr only, and its unpacked tree checked like an installation.
# Expects BUILD_DIR, WORK_DIR, MODULE_DIR, LIBRARIES, VERSION.
include(${CMAKE_CURRENT_LIST_DIR}/InstalledTree.cmake)

function(run output)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}${err}")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(ignored ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${WORK_DIR})
file(GLOB package ${WORK_DIR}/qv-config-avc_*.deb)
list(LENGTH package count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${WORK_DIR}, found [${package}]")
endif()

run(fields dpkg-deb --field ${package} Package Version Architecture Depends)
foreach(expected IN ITEMS "Package: qv-config-avc\n" "Version: ${VERSION}\n" "Architecture: amd64\n"
                          "libc6 \\(>= " "libstdc\\+\\+6 \\(>= " "libqt6widgets6 \\(>= ")
    if(NOT fields MATCHES "${expected}")
        message(SEND_ERROR "the control fields lack \"${expected}\":\n${fields}")
    endif()
endforeach()

# A field set from a CMake list would show its separators.
run(description dpkg-deb --field ${package} Description)
if(description MATCHES ";")
    message(SEND_ERROR "the description shows a list's separators:\n${description}")
endif()

run(listing dpkg-deb --contents ${package})
string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
foreach(path IN LISTS paths)
    if(NOT path MATCHES "^\\./(usr/.*)?$")
        message(SEND_ERROR "the package installs outside /usr: ${path}")
    endif()
endforeach()

run(ignored dpkg-deb --extract ${package} ${WORK_DIR}/root)
set(ROOT ${WORK_DIR}/root/usr)
qv_check_installed_tree()
