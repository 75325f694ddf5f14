#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The dialog entry in its own application mode, in a host with no X connection of its own, on a server
# that ends when its last client leaves: the module's probe of the display must stay connected until the
# toolkit has its own connection, or the server is gone before the dialog shows and the toolkit ends the
# host's process. The child rejects the dialog once it is up (exit status 0).
set -euo pipefail
child=$1
work=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR source=../support/virtual-display.sh
. "$(dirname "$0")/../support/virtual-display.sh"
startVirtualDisplay "$work" -terminate
trap 'kill "$virtualDisplayServer" 2>/dev/null || true; rm -rf "$work"' EXIT
status=0
timeout 30 "$child" show 2>"$work/stderr" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the dialog did not run (exit status $status; 1: not started, above 128: killed by a signal)" >&2
    cat "$work/stderr" >&2
    exit 1
fi
