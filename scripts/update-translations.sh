#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes translations/gui_avc_*.ts from the texts marked in src/, keeping every translation made so
# far, then derives the general-context copies of the choice-list items from the page items (the dialog
# matches the texts its pages show against those copies, so both must translate alike). New texts come
# in unfinished: translate them with Qt Linguist before committing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
ts_files=("$root"/translations/gui_avc_de.ts "$root"/translations/gui_avc_jp.ts)

cd "$root/translations"
"$lupdate" -silent -no-obsolete -locations absolute ../src -ts "${ts_files[@]}"
python3 "$root/scripts/ts-general-context.py" "${ts_files[@]}"
