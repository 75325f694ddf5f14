#!/usr/bin/env bash
# Renders the dialog on the sample config file to docs/images/, for the README: English in both skins,
# then German and Japanese (the Japanese texts need a CJK font, Debian's fonts-noto-cjk), and the dialog
# after a video file is dropped on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BUILD_DIR:-$root/build}/bin"
[ -x "$bin/avcconfig" ] || "$root/scripts/setup.sh"
if ! fc-list :lang=ja family | grep -q 'Noto Sans CJK'; then
    echo "No Noto Sans CJK font: install fonts-noto-cjk (scripts/debian-packages.txt)." >&2
    exit 1
fi
# shellcheck source=runtime-folder.sh
. "$root/scripts/runtime-folder.sh"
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
