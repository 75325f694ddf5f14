#!/bin/sh
# SPDX-License-Identifier: MIT
# check_windows_binaries.sh OBJDUMP BINARY [EXPORTS.def] ...: every DLL exports exactly what its .def file
# lists, and every binary imports only Windows' own DLLs (the C and C++ runtimes are linked in).
# Arguments come in pairs of a binary and its .def file; "-" for a program that exports nothing.
set -eu
objdump=$1
shift
# The system's DLLs the binaries may use; anything else would have to be shipped beside them.
system_dlls=' KERNEL32.dll msvcrt.dll SHELL32.dll USER32.dll ADVAPI32.dll ntdll.dll '
status=0
while [ $# -ge 2 ]; do
    binary=$1
    def=$2
    shift 2
    tables=$("$objdump" -p "$binary")
    for dll in $(printf '%s\n' "$tables" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        case "$system_dlls" in
        *" $dll "*) ;;
        *) echo "$binary imports $dll, which is not part of Windows" >&2; status=1 ;;
        esac
    done
    [ "$def" = - ] && continue
    exported=$(printf '%s\n' "$tables" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' | sort)
    listed=$(sed -n 's/^[[:space:]]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\)[[:space:]]*$/\1/p' "$def" | sort)
    if [ "$exported" != "$listed" ]; then
        echo "$binary exports:" $exported "; $def lists:" $listed >&2
        status=1
    fi
done
exit $status
