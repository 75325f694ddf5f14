#!/usr/bin/env bash
# Renders the dialog on the sample config file in both skins to docs/images/, for the README.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BUILD_DIR:-$root/build}/bin"
[ -x "$bin/avcconfig" ] || "$root/scripts/setup.sh"
mkdir -p "$root/docs/images"
for skin in default metal; do
    "$bin/avcconfig" edit "$root/examples/hd1080-high.cfg" --screenshot "$root/docs/images/dialog-$skin.png" \
        --skin "$skin"
    echo "$root/docs/images/dialog-$skin.png"
done
