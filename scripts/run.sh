#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job: the host program on the sample config file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
bin="${BUILD_DIR:-$root/build}/bin"
"$bin/avcconfig" info
"$bin/avcconfig" show "$root/examples/hd1080-high.cfg"
