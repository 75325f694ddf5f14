# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the dialog: the toolkit wants a private runtime folder, so a session
# without one gets a fresh one, removed when the script ends.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
