# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the test scripts that need an X server. startVirtualDisplay FOLDER OPTIONS... starts a virtual
# X server with the Xvfb OPTIONS on a display number of its own choosing (so that runs side by side never
# pick the same one), waits until it listens (connecting no client: a client's leaving may end or reset
# it) and exports it as DISPLAY; its process id is in virtualDisplayServer. FOLDER keeps its number and log.
# shellcheck disable=SC2034 # read by the scripts that source this
virtualDisplayServer=""
startVirtualDisplay() {
    local folder=$1
    shift
    rm -f "$folder/display"
    Xvfb -displayfd 3 "$@" -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
    virtualDisplayServer=$!
    for _ in $(seq 1 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
}
