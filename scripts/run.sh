#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job: the configuration dialog on the sample config file,
# on the screen where there is one, otherwise rendered to a picture. The sample is edited in a copy, so OK
# never changes the file in examples/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build_dir=${BUILD_DIR:-$root/build}
bin="$build_dir/bin"
"$bin/avcconfig" info
work="$build_dir/run"
mkdir -p "$work"
cp "$root/examples/hd1080-high.cfg" "$work/hd1080-high.cfg"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$bin/avcconfig" edit "$work/hd1080-high.cfg"
    echo "Settings (saved there on OK): $work/hd1080-high.cfg"
else
    picture="$build_dir/screenshots/dialog.png"
    mkdir -p "$(dirname "$picture")"
    "$bin/avcconfig" edit "$work/hd1080-high.cfg" --screenshot "$picture"
    echo "No display: the dialog was rendered to $picture"
fi
