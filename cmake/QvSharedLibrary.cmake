# qv_export_only_listed(TARGET): the shared library TARGET keeps its plain file name (no "lib" prefix) and
# exports only the symbols its folder's exports.map lists; nothing of the static libraries it links leaks out.
function(qv_export_only_listed target)
    set(map ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined -Wl,--version-script=${map})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()
