#!/bin/sh
# wine-run.sh WINE PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine in PREFIX, without a
# display and without Wine's own diagnostics; the exit status is the program's.
#
# The prefix's server is started first, detached from the caller's output, and stays a few seconds after
# the last program ends. A server that Wine starts by itself inherits the program's output and holds it
# open for seconds after the program has ended, which would make every test wait that long.
set -eu
wine=$1
prefix=$2
shift 2
export WINEPREFIX="$prefix" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
"$(dirname "$wine")/wineserver" -p15 </dev/null >/dev/null 2>&1 || true
exec "$wine" "$@"
