# SPDX-License-Identifier: MIT
# cmake -DPROGRAM=avcconfig -DPAGE=.../avcconfig.1 -P WriteManPage.cmake: writes the page avcconfig prints,
# and beside it the page compressed as Debian wants it (best compression, no name or time stamp inside).
get_filename_component(folder ${PAGE} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${PROGRAM} --man-page OUTPUT_FILE ${PAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --man-page failed: ${result}")
endif()
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${PAGE} OUTPUT_FILE ${PAGE}.gz RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip of ${PAGE} failed: ${result}")
endif()
