# SPDX-License-Identifier: MIT
# qv_folder_library(TARGET): TARGET, a library of one folder under src/, is known as qv::NAME (TARGET
# without its "qv_" prefix) and publishes that folder alone, beside the public headers. Its include root is a folder in the build that
# holds one link named after the folder, so "settings/SettingsFile.h" resolves for TARGET and whatever links
# it, and no other folder under src/ does: a missing dependency fails to compile instead of slipping by.
function(qv_folder_library target)
    string(REGEX REPLACE "^qv_" "" short ${target})
    if(NOT TARGET qv::${short})
        add_library(qv::${short} ALIAS ${target})
    endif()
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
    if(NOT IS_SYMLINK ${root}/${folder})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC qv::headers)
endfunction()
