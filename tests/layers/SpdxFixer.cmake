# SPDX-License-Identifier: MIT
# The SPDX script on a small git tree: --check fails on the files that lack the line, the fix gives each its
# own comment form (after a #! line, which stays first) and leaves other files alone, and a second run finds
# nothing to do. Expects PYTHON, SCRIPT, WORK_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/run.sh "#!/bin/sh\necho hi\n")
file(WRITE ${WORK_DIR}/code.cpp "int main() {}\n")
file(WRITE ${WORK_DIR}/CMakeLists.txt "project(x)\n")
file(WRITE ${WORK_DIR}/host.c "int g;\n")
file(WRITE ${WORK_DIR}/done.h "// SPDX-License-Identifier: MIT\nint f();\n")
file(WRITE ${WORK_DIR}/notes.txt "not a source\n")
execute_process(COMMAND git init -q ${WORK_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND git -C ${WORK_DIR} add . COMMAND_ERROR_IS_FATAL ANY)

function(spdx expected_status)
    execute_process(COMMAND ${PYTHON} ${SCRIPT} ${ARGN} ${WORK_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "spdx-headers.py ${ARGN} gave ${status}, not ${expected_status}:\n${out}")
    endif()
endfunction()

spdx(1 --check)
spdx(0)
foreach(case IN ITEMS "run.sh=#!/bin/sh\n# SPDX-License-Identifier: MIT\necho hi\n"
                      "code.cpp=// SPDX-License-Identifier: MIT\nint main() {}\n"
                      "host.c=/* SPDX-License-Identifier: MIT */\nint g;\n"
                      "CMakeLists.txt=# SPDX-License-Identifier: MIT\nproject(x)\n"
                      "done.h=// SPDX-License-Identifier: MIT\nint f();\n" "notes.txt=not a source\n")
    string(FIND "${case}" "=" split)
    string(SUBSTRING "${case}" 0 ${split} name)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${case}" ${split} -1 expected)
    string(REPLACE "\\n" "\n" expected "${expected}")
    file(READ ${WORK_DIR}/${name} text)
    if(NOT text STREQUAL expected)
        message(SEND_ERROR "${name} became:\n${text}")
    endif()
endforeach()
spdx(0 --check)
