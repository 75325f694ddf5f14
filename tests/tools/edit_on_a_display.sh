#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# avcconfig edit on a real X display, answered with the keyboard as a user does: Return presses OK and the
# settings are saved (exit status 0: they pass the check), Escape cancels and leaves the file
# as it was (the dialog's skin chosen on the command line; exit status 4), and avcconfig says which happened.
set -euo pipefail
avcconfig=$1
work=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR source=../support/virtual-display.sh
. "$(dirname "$0")/../support/virtual-display.sh"
trap 'kill "$virtualDisplayServer" 2>/dev/null || true; rm -rf "$work"' EXIT

dialogWindow() {
    xdotool search --onlyvisible --name "Quorvane AVC Video Encoder Dialog" 2>/dev/null | head -n 1 || true
}

# answerRunning KEY PID: waits until the dialog of the avcconfig edit with process id PID has settled (the
# toolkit may replace a window while it sets it up), presses KEY in it and waits for avcconfig to end.
answerRunning() {
    local key=$1 editor=$2 window="" previous=""
    for _ in $(seq 1 100); do
        window=$(dialogWindow)
        [ -n "$window" ] && [ "$window" = "$previous" ] && break
        previous=$window
        sleep 0.2
    done
    if [ -z "$window" ] || [ "$window" != "$previous" ]; then
        echo "the dialog did not appear on $DISPLAY" >&2
        cat "$work/stderr" >&2
        xdotool getdisplaygeometry >&2 || true
        kill "$editor" 2>/dev/null || true
        return 1
    fi
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    # The dialog closes on the key press, so sending the release may find the window gone.
    xdotool key --window "$window" "$key" 2>/dev/null || true
    wait "$editor"
}

# exitsWith STATUS COMMAND...: runs the command and succeeds when it gives that exit status.
exitsWith() {
    local expected=$1 status=0
    shift
    "$@" || status=$?
    [ "$status" -eq "$expected" ] || { echo "exit status $status, not $expected" >&2; return 1; }
}

# answer KEY ARGUMENTS...: runs avcconfig edit ARGUMENTS and answers its dialog with KEY.
answer() {
    local key=$1
    shift
    timeout 30 "$avcconfig" edit "$@" >"$work/stdout" 2>"$work/stderr" &
    answerRunning "$key" $!
}

# The script's own X clients come and go, and a server whose last client leaves resets and drops the
# connections that arrive meanwhile: this one keeps running as it is.
startVirtualDisplay "$work" -noreset

# OK on a new file saves the preset's defaults.
answer Return "$work/new.cfg" --preset H264_BD
grep -qx "saved to $work/new.cfg" "$work/stdout"
shown=$("$avcconfig" show "$work/new.cfg" --raw)
grep -qx 'video_type                      = 8' <<<"$shown"

# Cancel leaves an existing file byte for byte as it was.
printf '# mine\n[AVC Settings]\nprofile_id = 77 # keep\n' >"$work/kept.cfg"
cp "$work/kept.cfg" "$work/kept.orig"
exitsWith 4 answer Escape "$work/kept.cfg" --skin metal
cmp "$work/kept.cfg" "$work/kept.orig"
grep -qx "cancelled: $work/kept.cfg unchanged" "$work/stdout"

# On a server that ends when its last client leaves, avcconfig is its first client: the program's probe,
# the module's probe and the toolkit's connection must overlap, or the server is gone before the dialog.
kill "$virtualDisplayServer"
startVirtualDisplay "$work" -terminate
"$avcconfig" edit "$work/kept.cfg" >"$work/stdout" 2>"$work/stderr" &
editor=$!
# Nothing else may connect first. avcconfig's first socket is its probe's connection to the display.
hasSocket() {
    local descriptor
    for descriptor in "/proc/$1/fd/"*; do
        [[ $(readlink "$descriptor" 2>/dev/null) == socket:* ]] && return 0
    done
    return 1
}
for _ in $(seq 1 300); do
    hasSocket "$editor" && break
    kill -0 "$editor" 2>/dev/null || break
    sleep 0.1
done
exitsWith 4 answerRunning Escape "$editor"
cmp "$work/kept.cfg" "$work/kept.orig"
grep -qx "cancelled: $work/kept.cfg unchanged" "$work/stdout"
