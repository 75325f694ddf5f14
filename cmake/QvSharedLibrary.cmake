# qv_export_only_listed(TARGET): the shared library TARGET keeps its plain file name (no "lib" prefix) and
# exports only the symbols its folder lists (exports.map on ELF systems, exports.def on Windows); nothing of
# the static libraries it links leaks out.
function(qv_export_only_listed target)
    set_target_properties(${target} PROPERTIES PREFIX "")
    if(WIN32)
        set(def ${CMAKE_CURRENT_SOURCE_DIR}/exports.def)
        # With a .def file the linker exports what it lists, and no import library is needed by anyone.
        target_sources(${target} PRIVATE ${def})
        target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
        set_target_properties(${target} PROPERTIES IMPORT_PREFIX "" IMPORT_SUFFIX ".dll.a")
        return()
    endif()
    set(map ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined -Wl,--version-script=${map})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()
