# SPDX-License-Identifier: MIT
include(GoogleTest)

# Tests look inside their folders, so they alone see all of src/; they get the public headers as hosts do.

# qv_add_gtest(NAME SOURCES ... [LIBS ...] [PROPERTIES ...]): a GoogleTest executable whose cases CTest
# lists one by one, each with the given test properties.
function(qv_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main qv::headers ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_compile_definitions(${name} PRIVATE QV_BIN_DIR="${QV_RUN_PATH_PREFIX}${QV_BIN_DIR}"
                                               QV_SOURCE_DIR="${QV_RUN_PATH_PREFIX}${PROJECT_SOURCE_DIR}")
    if(ARG_PROPERTIES)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${ARG_PROPERTIES})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endfunction()

# qv_add_qtest(NAME SOURCES ... [LIBS ...]): a QtTest executable, run headless on the offscreen platform.
function(qv_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets qv::headers ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_compile_definitions(${name} PRIVATE QV_BIN_DIR="${QV_BIN_DIR}"
                                               QV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_ALL=C.UTF-8")
endfunction()
