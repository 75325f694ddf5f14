#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server ends while avcconfig edit shows the dialog. The toolkit then ends the process itself, with
# exit status 1 and a line saying why; nothing may crash on the way out (no signal), and the config file is
# left as it was, with nothing beside it.
set -euo pipefail
avcconfig=$1
example=$2
work=$(mktemp -d)
mkdir "$work/files"
cp "$example" "$work/files/job.cfg"

# shellcheck source-path=SCRIPTDIR source=../support/virtual-display.sh
. "$(dirname "$0")/../support/virtual-display.sh"
# -noreset: the probes of this script connect and leave before avcconfig starts; a server that resets
# when its last client leaves would drop avcconfig's first connection now and then.
startVirtualDisplay "$work" -noreset
server=$virtualDisplayServer
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

timeout 60 "$avcconfig" edit "$work/files/job.cfg" >"$work/stdout" 2>"$work/stderr" &
editor=$!
shown=""
for _ in $(seq 1 150); do
    shown=$(xdotool search --onlyvisible --name "Quorvane AVC Video Encoder Dialog" 2>/dev/null | head -n 1 || true)
    [ -n "$shown" ] && break
    sleep 0.2
done
if [ -z "$shown" ]; then
    echo "the dialog did not appear on $DISPLAY" >&2
    cat "$work/stderr" >&2
    kill "$editor" 2>/dev/null || true
    exit 1
fi

kill "$server"
wait "$server" 2>/dev/null || true
status=0
wait "$editor" || status=$?
fail() {
    echo "$1" >&2
    cat "$work/stderr" >&2
    exit 1
}
[ "$status" -eq 1 ] || fail "avcconfig ended with status $status, not 1 (above 128: killed by a signal)"
grep -q "X11 connection broke" "$work/stderr" || fail "the toolkit did not say why the process ended"
cmp -s "$example" "$work/files/job.cfg" || fail "the config file changed"
[ "$(ls -A "$work/files")" = "job.cfg" ] || fail "files were left beside the config file: $(ls -A "$work/files")"
echo "the process ended with status 1, the file unchanged"
