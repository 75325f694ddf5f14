#!/bin/sh
# Renders the Basic and Advanced settings tabs offscreen into PNG files (default: build/screenshots).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build/screenshots"}
cmake --build "$root/build" --target pages-preview
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$root/build/bin/pages-preview" "$out"
echo "$out/basic-page.png"
echo "$out/advanced-page.png"
