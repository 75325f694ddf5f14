#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the probe benchmark's video files in FOLDER (kept between runs): a 1080i H.264 transport stream
# and a DVD video object (MPEG-2, 576i, program stream) of 5 MB, and the same pictures repeated to 50 and
# 500 MB, so that only the length differs.
set -euo pipefail
folder=$1
mkdir -p "$folder"
cd "$folder"

make_base() { # NAME ENCODING...
    local name=$1
    shift
    [ -f "$name" ] || ffmpeg -nostdin -v error -y "$@" "$name"
}
make_base 1080i-5MB.ts -f lavfi -i testsrc2=size=1920x1080:rate=25 -t 2 -c:v libx264 -preset ultrafast \
    -b:v 20M -maxrate 20M -bufsize 10M -flags +ilme+ildct -x264-params interlaced=1:tff=1 -f mpegts
make_base dvd-5MB.vob -f lavfi -i testsrc2=size=720x576:rate=25 -t 5 -c:v mpeg2video -b:v 8M -maxrate 9M \
    -bufsize 1835k -flags +ilme+ildct -top 1 -aspect 16:9 -f vob

# Repeated with continuing time stamps, as a longer recording of the same material.
repeat() { # BASE TIMES NAME
    [ -f "$3" ] || ffmpeg -nostdin -v error -y -stream_loop "$2" -i "$1" -c copy -f "$4" "$3"
}
repeat 1080i-5MB.ts 9 1080i-50MB.ts mpegts
repeat 1080i-5MB.ts 99 1080i-500MB.ts mpegts
repeat dvd-5MB.vob 99 dvd-500MB.vob vob
ls -l "$folder" >&2
