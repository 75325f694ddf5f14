#!/bin/sh
# SPDX-License-Identifier: MIT
# wine-run.sh WINE PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine in PREFIX, without a
# display, without Wine's own diagnostics and without menu entries in the user's home; the exit status is
# the program's.
#
# Wine's server and its service processes stay a while after the last program and keep the output of the
# program that started them open until they end, which would make that program's caller (a test run)
# wait for them. So the first run starts them itself, detached from any output, and every later run finds
# them there; they end a few seconds after the last program.
set -eu
wine=$1
prefix=$2
shift 2
export WINEPREFIX="$prefix" WINEDEBUG=-all
# Wine's menu builder would write menu and file-type entries for the prefix into the user's home.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
# Wine maps Windows file names to the system's through the locale's character set: without a UTF-8 one
# (LANG unset, as in a bare CI environment) no name beyond ASCII can be saved.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
server="$(dirname "$wine")/wineserver"
(
    flock 9
    # What starts here outlives this script; it must not hold the lock.
    if "$server" -p15 </dev/null >/dev/null 2>&1 9>&-; then
        "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
    fi
) 9>"$prefix.lock"
exec "$wine" "$@"
