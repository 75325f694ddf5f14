# SPDX-License-Identifier: MIT
# Checks an installed tree (a `cmake --install` prefix or an unpacked Debian package's /usr): the files a
# host relies on are there, every shipped library exports exactly what its export list names and finds its
# companions beside itself (RUNPATH $ORIGIN), and avcconfig finds the module through its own RUNPATH.
# Include it with ROOT, MODULE_DIR (relative to ROOT), VERSION, LIBRARIES (file=exports.map pairs
# separated by |) and PC_DIR (the pkg-config file's folder, relative to ROOT) set, and SYSROOT when the
# tree is a package's /usr unpacked there (its files name /usr, which pkg-config then reads inside SYSROOT).
function(qv_check_installed_tree)
    foreach(file IN ITEMS bin/avcconfig include/qv_config_avc/qv_config_avc.h
                          include/qv_config_avc/qv_config_avc_loader.h include/qv_config_avc/qv_enc_avc.h
                          include/qv_config_avc/gui_avclocalize.h include/qv_config_avc/qv_mpegin.h
                          lib/cmake/QvConfigAvc/QvConfigAvcConfig.cmake
                          lib/cmake/QvConfigAvc/QvConfigAvcConfigVersion.cmake ${PC_DIR}/qv_config_avc.pc
                          ${MODULE_DIR}/gui_avc_de.qm ${MODULE_DIR}/gui_avc_jp.qm
                          share/doc/qv-config-avc/README.md share/man/man1/avcconfig.1.gz
                          share/bash-completion/completions/avcconfig)
        if(NOT EXISTS ${ROOT}/${file})
            message(SEND_ERROR "${file} is not installed")
        endif()
    endforeach()

    string(REPLACE "|" ";" libraries "${LIBRARIES}")
    foreach(entry IN LISTS libraries)
        string(REPLACE "=" ";" entry ${entry})
        list(GET entry 0 library)
        list(GET entry 1 map)
        set(path ${ROOT}/${MODULE_DIR}/${library})
        if(NOT EXISTS ${path})
            message(SEND_ERROR "${MODULE_DIR}/${library} is not installed")
            continue()
        endif()
        file(READ ${map} map_text)
        string(REGEX MATCH "global:(.*)local:" listed "${map_text}")
        string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*" listed "${CMAKE_MATCH_1}")
        list(SORT listed)
        execute_process(COMMAND nm -D --defined-only --format=just-symbols ${path} OUTPUT_VARIABLE exported
                        COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "[^\n]+" exported "${exported}")
        list(SORT exported)
        if(NOT exported STREQUAL listed)
            message(SEND_ERROR "${library} exports [${exported}], its list names [${listed}]")
        endif()
        qv_expect_runpath(${path} "$ORIGIN")
    endforeach()

    file(RELATIVE_PATH module_dir_from_bin ${ROOT}/bin ${ROOT}/${MODULE_DIR})
    qv_expect_runpath(${ROOT}/bin/avcconfig "$ORIGIN/${module_dir_from_bin}")
    execute_process(COMMAND ${ROOT}/bin/avcconfig info RESULT_VARIABLE failed OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(failed OR NOT out MATCHES "version \\(item 4\\) +${VERSION}")
        message(SEND_ERROR "the installed avcconfig does not reach the installed module:\n${out}")
    endif()

    # The module's path as a host reads it: plain, absolute, no `..` or doubled slashes.
    qv_pkg_config_environment(environment)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} pkg-config --variable=module qv_config_avc
                    OUTPUT_VARIABLE module OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(expected ${ROOT}/${MODULE_DIR}/qv_config_avc.so)
    if(NOT module STREQUAL expected)
        message(SEND_ERROR "pkg-config gives the module as \"${module}\", not \"${expected}\"")
    endif()
endfunction()

function(qv_pkg_config_environment output)
    set(environment PKG_CONFIG_PATH=${ROOT}/${PC_DIR})
    if(SYSROOT)
        list(APPEND environment PKG_CONFIG_SYSROOT_DIR=${SYSROOT})
    endif()
    set(${output} ${environment} PARENT_SCOPE)
endfunction()

# The consumer project (CONSUMER_DIR) built in WORK_DIR/consumer with GENERATOR against the tree, through
# its CMake package and its pkg-config file, and its hosts run.
function(qv_build_consumer)
    qv_pkg_config_environment(environment)
    qv_run_step(${CMAKE_COMMAND} -E env ${environment} ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer
                -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${ROOT})
    qv_run_step(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
    qv_run_step(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/consumer --output-on-failure)
endfunction()

function(qv_run_step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
endfunction()

function(qv_expect_runpath path expected)
    execute_process(COMMAND readelf -d ${path} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "Library runpath: \\[([^]]*)\\]" found "${dynamic}")
    if(NOT CMAKE_MATCH_1 STREQUAL expected)
        message(SEND_ERROR "${path} has the RUNPATH \"${CMAKE_MATCH_1}\", not \"${expected}\"")
    endif()
    if(dynamic MATCHES "\\(RPATH\\)")
        message(SEND_ERROR "${path} carries an RPATH, which would outrank LD_LIBRARY_PATH")
    endif()
endfunction()
