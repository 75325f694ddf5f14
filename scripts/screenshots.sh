#!/usr/bin/env bash
# Renders the dialog on the sample config file to docs/images/, for the README: English in both skins,
# then German and Japanese (the Japanese texts need a CJK font, Debian's fonts-noto-cjk).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BUILD_DIR:-$root/build}/bin"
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
