# SPDX-License-Identifier: MIT
# Runs the include check on the fixture tree, which breaks each rule once: it must fail and name exactly
# the violations listed in expected-violations.txt. Expects PYTHON, CHECKER, FIXTURE.
execute_process(COMMAND ${PYTHON} ${CHECKER} ${FIXTURE} RESULT_VARIABLE status OUTPUT_VARIABLE found)
file(READ ${FIXTURE}/expected-violations.txt expected)
if(status EQUAL 0 OR NOT found STREQUAL expected)
    message(FATAL_ERROR "the check ended with ${status} and reported:\n${found}\ninstead of:\n${expected}")
endif()
