#!/usr/bin/env bash
# The dialog entry in its own application mode, in a host with no X connection of its own, on a server
# that ends when its last client leaves: the module's probe of the display must stay connected until the
# toolkit has its own connection, or the server is gone before the dialog shows and the toolkit ends the
# host's process. The child rejects the dialog once it is up (exit status 0).
set -euo pipefail
child=$1
work=$(mktemp -d)
Xvfb -displayfd 3 -terminate -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
status=0
DISPLAY=":$(cat "$work/display")" timeout 30 "$child" show 2>"$work/stderr" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the dialog did not run (exit status $status; 1: not started, above 128: killed by a signal)" >&2
    cat "$work/stderr" >&2
    exit 1
fi
