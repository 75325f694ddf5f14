#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders pictures of the dialog, headless. Usage: scripts/screenshots.sh [readme | form [FOLDER] | pages [FOLDER]]
#   readme (the default): the dialog on the sample config file to docs/images/, for the README: English in
#          both skins, then German and Japanese (the Japanese texts need a CJK font, Debian's
#          fonts-noto-cjk), and the dialog after a video file is dropped on it.
#   form:  the bare dialog form in each skin, to FOLDER (build/screenshots by default).
#   pages: the Basic and Advanced settings tabs, to FOLDER (build/screenshots by default).
# BUILD_DIR names another build folder than build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
bin="$build_dir/bin"
command=${1:-readme}
[ "$#" -eq 0 ] || shift

# shellcheck source=runtime-folder.sh
. "$root/scripts/runtime-folder.sh"

case $command in
form | pages)
    out=${1:-"$build_dir/screenshots"}
    [ -f "$build_dir/build.ninja" ] || "$root/scripts/setup.sh"
    cmake --build "$build_dir" --target "$command-preview" >&2
    mkdir -p "$out"
    QT_QPA_PLATFORM=offscreen "$bin/$command-preview" "$out"
    if [ "$command" = pages ]; then
        echo "$out/basic-page.png"
        echo "$out/advanced-page.png"
    fi
    exit 0
    ;;
readme) ;;
*)
    echo "usage: scripts/screenshots.sh [readme | form [FOLDER] | pages [FOLDER]]" >&2
    exit 2
    ;;
esac

[ -x "$bin/avcconfig" ] || "$root/scripts/setup.sh"
if ! fc-list :lang=ja family | grep -q 'Noto Sans CJK'; then
    echo "No Noto Sans CJK font: install fonts-noto-cjk (scripts/debian-packages.txt)." >&2
    exit 1
fi
images="$root/docs/images"
mkdir -p "$images"

# picture NAME LOCALE LANGUAGE SKIN
picture() {
    LANGUAGE="$3" LANG="$2" LC_ALL="$2" \
        "$bin/avcconfig" edit "$root/examples/hd1080-high.cfg" --screenshot "$images/dialog-$1.png" --skin "$4"
    echo "$images/dialog-$1.png"
}
picture default C.UTF-8 en default
picture metal C.UTF-8 en metal
picture de de_DE.UTF-8 de_DE:de default
picture jp ja_JP.UTF-8 ja_JP:ja default

# The dialog after a 1080i clip (made here with ffmpeg) is dropped on it.
clip_folder=$(mktemp -d)
trap 'rm -rf "$clip_folder"' EXIT
ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1920x1080:rate=25 -t 0.2 -c:v libx264 -preset ultrafast \
    -flags +ilme+ildct -x264-params interlaced=1:tff=1 -f mpegts "$clip_folder/clip.ts"
LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    "$bin/drop-preview" "$root/examples/hd1080-high.cfg" "$clip_folder/clip.ts" "$images/dialog-drop.png"
echo "$images/dialog-drop.png"
