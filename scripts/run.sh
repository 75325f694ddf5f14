#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, builds, and runs the main job: the configuration dialog on the sample config file,
# on the screen where there is one, otherwise rendered to a picture. The sample is edited in a copy, made
# on the first run and kept afterwards, so OK never changes the file in examples/ and an edit survives.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
mkdir -p "$build_dir"
SETUP_LOG="$build_dir/setup.log" "$root/scripts/setup.sh"
bin="$build_dir/bin"

# shellcheck source=runtime-folder.sh
. "$root/scripts/runtime-folder.sh"

"$bin/avcconfig" info
work="$build_dir/run"
mkdir -p "$work"
settings="$work/hd1080-high.cfg"
if [ -e "$settings" ]; then
    echo "Editing $settings as an earlier run left it (delete it to start again from examples/)."
else
    cp "$root/examples/hd1080-high.cfg" "$settings"
fi
picture="$build_dir/screenshots/dialog.png"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    # avcconfig says whether the settings were saved or left as they were: Cancel (exit status 4) and
    # settings saved though they fail the check (3) are answers of the user, not failures.
    "$bin/avcconfig" edit "$settings" || case $? in 3 | 4) ;; *) exit 1 ;; esac
    # The picture of the dialog as it stands now, for the next step's pointer.
    mkdir -p "$(dirname "$picture")"
    QT_QPA_PLATFORM=offscreen "$bin/avcconfig" edit "$settings" --screenshot "$picture" >/dev/null
else
    mkdir -p "$(dirname "$picture")"
    "$bin/avcconfig" edit "$settings" --screenshot "$picture" >/dev/null
    echo "No display: the dialog was rendered to $picture"
fi
echo "Next: try $bin/avcconfig help (the commands; the README walks through a session with them)"
echo "      and look at the dialog's picture: $picture"
