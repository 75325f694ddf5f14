#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of scripts/debian-packages.txt that are missing, then configures and builds
# the project with the default preset of CMakePresets.json into build/ (every runtime artifact lands in
# build/bin/). BUILD_DIR names another folder, BUILD_TYPE another build type; extra arguments go to the
# configuration.
# With SETUP_LOG set to a file, each stage prints one line and its output goes to that file; a stage that
# fails prints its whole output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
log=${SETUP_LOG:-}
[ -z "$log" ] || : >"$log"

# stage TITLE COMMAND...: runs one stage, into the log when there is one.
stage() {
    local title=$1
    shift
    if [ -z "$log" ]; then
        "$@" >&2
        return
    fi
    local started=$SECONDS output
    output=$(mktemp)
    printf '%s ... ' "$title" >&2
    if "$@" >"$output" 2>&1; then
        cat "$output" >>"$log"
        rm -f "$output"
        echo "done ($((SECONDS - started)) s)" >&2
    else
        cat "$output" >>"$log"
        echo "FAILED; its output (also in $log):" >&2
        cat "$output" >&2
        rm -f "$output"
        exit 1
    fi
}

stage "Installing the missing Debian packages" "$root/scripts/install-packages.sh"

build_dir=${BUILD_DIR:-$root/build}
cd "$root"
stage "Configuring" cmake --preset default -B "$build_dir" ${BUILD_TYPE:+"-DCMAKE_BUILD_TYPE=$BUILD_TYPE"} "$@"
stage "Building" cmake --build "$build_dir"
