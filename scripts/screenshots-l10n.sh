#!/usr/bin/env bash
# Renders the dialog on the sample config file in German and Japanese to docs/images/, for the README.
# The Japanese texts need a CJK font (Debian's fonts-noto-cjk).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BUILD_DIR:-$root/build}/bin"
[ -x "$bin/avcconfig" ] || "$root/scripts/setup.sh"
if ! fc-list :lang=ja family | grep -q 'Noto Sans CJK'; then
    echo "No Noto Sans CJK font: install fonts-noto-cjk (scripts/debian-packages.txt)." >&2
    exit 1
fi
mkdir -p "$root/docs/images"
for language in de:de_DE ja:ja_JP; do
    code=${language%%:*}
    locale=${language##*:}
    suffix=$([ "$code" = ja ] && echo jp || echo "$code")
    picture="$root/docs/images/dialog-$suffix.png"
    LANGUAGE="$locale:$code" LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" QT_QPA_PLATFORM=offscreen \
        "$bin/avcconfig" edit "$root/examples/hd1080-high.cfg" --screenshot "$picture"
    echo "$picture" >&2
done
