# SPDX-License-Identifier: MIT
# The README's host example, taken from the README itself: it must build without a single warning as C99
# and as C++, load the module by name through the system's search, and change the file it is pointed at.
# Expects README, INCLUDE_DIR, MODULE_DIR, SAMPLE, WORK_DIR, C_COMPILER, CXX_COMPILER.
file(READ ${README} readme)
string(FIND "${readme}" "```c\n#include <stdio.h>" start)
if(start LESS 0)
    message(FATAL_ERROR "the README holds no C host example")
endif()
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "\n```\n" end)
math(EXPR length "${end} - 5")
string(SUBSTRING "${rest}" 5 ${length} example)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/example.c "${example}\n")
file(COPY_FILE ${SAMPLE} ${WORK_DIR}/encoder.cfg)

function(build_example compiler output)
    execute_process(COMMAND ${compiler} ${ARGN} -Wall -Wextra -pedantic -Werror -I${INCLUDE_DIR}
                            -o ${WORK_DIR}/${output} ${WORK_DIR}/example.c -ldl
                    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "the example does not build with ${compiler} ${ARGN}:\n${out}")
    endif()
endfunction()
build_example(${C_COMPILER} example_c -std=c99)
build_example(${CXX_COMPILER} example_cxx -x c++ -std=c++17)

execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${MODULE_DIR} ${WORK_DIR}/example_c
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed OR NOT out MATCHES "^module [0-9.]+: 1920x1080 at ")
    message(FATAL_ERROR "the example failed (${failed}):\n${out}")
endif()
file(READ ${WORK_DIR}/encoder.cfg saved)
if(NOT saved MATCHES "\nbit_rate *= *8000000")
    message(FATAL_ERROR "the example's save did not change the bit rate:\n${saved}")
endif()
