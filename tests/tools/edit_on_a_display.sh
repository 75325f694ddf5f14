#!/usr/bin/env bash
# avcconfig edit on a real X display, answered with the keyboard as a user does: Return presses OK and the
# settings are saved, Escape cancels and leaves the file as it was (the dialog's skin chosen on the command
# line), and avcconfig says which happened. Run under xvfb-run.
set -euo pipefail
avcconfig=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The virtual display must answer before the dialog is started on it.
for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

dialogWindow() {
    xdotool search --onlyvisible --name "Quorvane AVC Video Encoder Dialog" 2>/dev/null | head -n 1 || true
}

# answer KEY ARGUMENTS...: runs avcconfig edit, waits until the dialog's window has settled (the toolkit
# may replace a window while it sets it up) and presses KEY in it.
answer() {
    local key=$1
    shift
    timeout 30 "$avcconfig" edit "$@" >"$work/stdout" 2>"$work/stderr" &
    local editor=$! window="" previous=""
    for _ in $(seq 1 100); do
        window=$(dialogWindow)
        [ -n "$window" ] && [ "$window" = "$previous" ] && break
        previous=$window
        sleep 0.2
    done
    if [ -z "$window" ] || [ "$window" != "$previous" ]; then
        echo "the dialog did not appear on $DISPLAY" >&2
        cat "$work/stderr" >&2
        xdotool getdisplaygeometry >&2 || true
        kill "$editor" 2>/dev/null || true
        return 1
    fi
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    # The dialog closes on the key press, so sending the release may find the window gone.
    xdotool key --window "$window" "$key" 2>/dev/null || true
    wait "$editor"
}

# OK on a new file saves the preset's defaults.
answer Return "$work/new.cfg" --preset H264_BD
grep -qx "saved to $work/new.cfg" "$work/stdout"
shown=$("$avcconfig" show "$work/new.cfg" --raw)
grep -qx 'video_type                      = 8' <<<"$shown"

# Cancel leaves an existing file byte for byte as it was.
printf '# mine\n[AVC Settings]\nprofile_id = 77 # keep\n' >"$work/kept.cfg"
cp "$work/kept.cfg" "$work/kept.orig"
answer Escape "$work/kept.cfg" --skin metal
cmp "$work/kept.cfg" "$work/kept.orig"
grep -qx "cancelled: $work/kept.cfg unchanged" "$work/stdout"
