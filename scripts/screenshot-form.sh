#!/bin/sh
# Renders the bare dialog form in both skins, headless, to PNG files.
# Usage: scripts/screenshot-form.sh [output folder]   (default: build/screenshots)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build/screenshots"}
if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja
fi
cmake --build "$root/build" --target form-preview
QT_QPA_PLATFORM=offscreen "$root/build/bin/form-preview" "$out"
