# SPDX-License-Identifier: MIT
# Every public header on its own, as a third party's host or library includes it: it must compile without a
# warning as C99 and as C++ with -Wall -Wextra -pedantic. Expects INCLUDE_DIR, WORK_DIR, C_COMPILER,
# CXX_COMPILER.
file(GLOB headers RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/qv_config_avc/*.h)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(source ${WORK_DIR}/${name}.c)
    file(WRITE ${source} "#include \"${header}\"\nint main(void) { return 0; }\n")
    foreach(compiler_and_flags IN ITEMS "${C_COMPILER};-std=c99" "${CXX_COMPILER};-x;c++;-std=c++17")
        execute_process(COMMAND ${compiler_and_flags} -Wall -Wextra -pedantic -Werror -I${INCLUDE_DIR}
                                -fsyntax-only ${source}
                        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(failed)
            message(SEND_ERROR "${header} does not compile on its own with ${compiler_and_flags}:\n${out}")
        endif()
    endforeach()
endforeach()
if(NOT headers)
    message(FATAL_ERROR "no public headers in ${INCLUDE_DIR}/qv_config_avc")
endif()
