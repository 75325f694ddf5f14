# A fresh `cmake --install` into a folder of its own, checked as a tree, then the consumer project built
# against it through the CMake package and through pkg-config, and its hosts run.
# Expects BUILD_DIR, CONSUMER_DIR, WORK_DIR, GENERATOR, MODULE_DIR, LIBRARIES, VERSION.
include(${CMAKE_CURRENT_LIST_DIR}/InstalledTree.cmake)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
endfunction()

set(ROOT ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT})
qv_check_installed_tree()

run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${ROOT}/lib/pkgconfig
    ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${ROOT})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/consumer --output-on-failure)
