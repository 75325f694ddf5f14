# SPDX-License-Identifier: MIT
# Where an installation puts the module, its companion libraries and its translations: one folder, so
# the module finds them beside itself as it does in the build. Windows has no RUNPATH: there the programs
# find the libraries beside themselves.
if(WIN32)
    set(QV_INSTALL_MODULE_DIR bin)
else()
    set(QV_INSTALL_MODULE_DIR lib/qv_config_avc)
endif()

# qv_add_shared_library(NAME SOURCES...): one of the shared libraries the project ships. It keeps its plain
# file name (no "lib" prefix), exports only the symbols its folder lists (exports.map on ELF systems,
# exports.def on Windows; nothing of the static libraries it links leaks out), finds the libraries it loads
# beside itself (RUNPATH $ORIGIN), is known as qv::NAME too (without a "qv_" prefix), and is installed into
# QV_INSTALL_MODULE_DIR.
function(qv_add_shared_library name)
    add_library(${name} SHARED ${ARGN})
    string(REGEX REPLACE "^qv_" "" short ${name})
    add_library(qv::${short} ALIAS ${name})
    set_target_properties(${name} PROPERTIES PREFIX "")
    install(TARGETS ${name} LIBRARY DESTINATION ${QV_INSTALL_MODULE_DIR} COMPONENT runtime
                            RUNTIME DESTINATION ${QV_INSTALL_MODULE_DIR} COMPONENT runtime)
    if(WIN32)
        set(def ${CMAKE_CURRENT_SOURCE_DIR}/exports.def)
        # With a .def file the linker exports what it lists, and no import library is needed by anyone.
        target_sources(${name} PRIVATE ${def})
        target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
        set_target_properties(${name} PROPERTIES IMPORT_PREFIX "" IMPORT_SUFFIX ".dll.a")
        return()
    endif()
    set(map ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
    set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined -Wl,--version-script=${map})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
    # The installation's checks hold each shipped library against its export list.
    set_property(GLOBAL APPEND PROPERTY QV_SHIPPED_LIBRARIES "$<TARGET_FILE_NAME:${name}>=${map}")
endfunction()

# A library whose every export is C can carry the part of the C++ runtime it uses, linked in and hidden like
# the static libraries it links: a host that loads it then binds no libstdc++, most of what loading the
# module costs a host that only reads files. Safe only while no C++ object, exception or allocation crosses
# the library's exports. The sanitizers' runtimes must see the shared runtime's allocation functions, and the
# Windows build links every runtime statically already.
option(QV_PRIVATE_CXX_RUNTIME "Link the C++ runtime, hidden, into the binaries whose edges are C (ELF, no sanitizers)" ON)
if(QV_PRIVATE_CXX_RUNTIME AND NOT WIN32 AND NOT QV_SANITIZE)
    set(QV_LINKS_PRIVATE_CXX_RUNTIME ON)
else()
    set(QV_LINKS_PRIVATE_CXX_RUNTIME OFF)
endif()

# qv_link_private_cxx_runtime(NAME): the library or program carries its C++ runtime where
# QV_LINKS_PRIVATE_CXX_RUNTIME says so. The runtime's sections that nothing calls are dropped, with the C
# library functions they import. A library that carries its runtime (the Windows build links every runtime
# in) releases it when it is unloaded.
function(qv_link_private_cxx_runtime name)
    if(QV_LINKS_PRIVATE_CXX_RUNTIME)
        target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections)
    endif()
    get_target_property(type ${name} TYPE)
    if((QV_LINKS_PRIVATE_CXX_RUNTIME OR WIN32) AND type MATCHES "^(SHARED|MODULE)_LIBRARY$")
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/CarriedRuntime.cpp)
    endif()
endfunction()
