#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the small video files the importer tests read, with the ffmpeg command line, into FOLDER. The
# files are kept between runs: a stamp holding this script's checksum says they are current.
set -euo pipefail
folder=$1
stamp="$folder/.made-by"
checksum=$(cat "$0" "$(dirname "$0")/soft_pulldown.py" "$(dirname "$0")/claim_picture_size.py" | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$checksum" ]; then
    exit 0
fi
rm -rf "$folder"
mkdir -p "$folder"

make() { # NAME SIZE RATE SECONDS ENCODING... (the output format is part of ENCODING)
    local name=$1 size=$2 rate=$3 seconds=$4
    shift 4
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=$size:rate=$rate" -t "$seconds" "$@" "$folder/$name"
}
interlaced_mpeg2=(-c:v mpeg2video -flags +ilme+ildct)
x264=(-c:v libx264 -preset ultrafast)

make pal-interlaced.m2p 720x576 25 0.2 "${interlaced_mpeg2[@]}" -top 1 -aspect 16:9 -f vob
make pal-film.mpg 720x576 25 0.2 -c:v mpeg2video -aspect 4:3 -f vob
make ntsc-interlaced.vob 720x480 30000/1001 0.2 "${interlaced_mpeg2[@]}" -top 0 -aspect 4:3 -f vob
make ntsc.m2t 720x480 30000/1001 0.2 -c:v mpeg2video -f mpegts
make ntsc-wide.ts 720x480 30000/1001 0.2 "${interlaced_mpeg2[@]}" -top 1 -aspect 16:9 -f mpegts
make elementary.m2v 352x288 25 0.2 -c:v mpeg2video -f mpeg2video
make elementary.mpv 720x576 50 0.1 -c:v mpeg2video -f mpeg2video
make studio-422.mxf 720x608 25 0.2 -c:v mpeg2video -pix_fmt yuv422p -b:v 20M -f mxf
make mpeg1.mpeg 352x240 30000/1001 0.2 -c:v mpeg1video -f mpeg
make h264-1080.mp4 1920x1080 25 0.12 "${x264[@]}" -f mp4
make h264-720-10bit.m4p 1280x720 50 0.1 "${x264[@]}" -pix_fmt yuv420p10le -f mp4
make h264-1080i-422-10bit.m2t 1920x1080 25 0.12 "${x264[@]}" -pix_fmt yuv422p10le -flags +ilme+ildct \
    -x264-params interlaced=1:tff=1 -f mpegts
make h264-576i-bff.trp 720x576 25 0.12 "${x264[@]}" -x264-params interlaced=1:bff=1 -f mpegts
make h264-422.ts 640x360 24000/1001 0.2 "${x264[@]}" -pix_fmt yuv422p -f mpegts
make h264-anamorphic.mp4 720x576 25 0.12 "${x264[@]}" -aspect 16:9 -f mp4
make h264-20fps.mp4 320x240 20 0.2 "${x264[@]}" -f mp4 # a rate outside the dialog's list
make h264-444.ts 320x240 25 0.12 "${x264[@]}" -pix_fmt yuv444p -f mpegts
make h264-rgb.mp4 320x240 25 0.12 -c:v libx264rgb -preset ultrafast -f mp4

# Film with soft pulldown, as a DVD carries it: as an elementary stream and in a program stream.
make film.m2v 720x480 24000/1001 0.4 -c:v mpeg2video -bf 0 -g 12 -f mpeg2video
python3 "$(dirname "$0")/soft_pulldown.py" "$folder/film.m2v" "$folder/soft-pulldown.m2v"
ffmpeg -nostdin -v quiet -y -i "$folder/soft-pulldown.m2v" -c copy -f vob "$folder/soft-pulldown.vob"
# 24 fps film on 625 lines, a field repeated every twelfth picture: no 3:2 cadence.
make film-24.m2v 720x576 24 1 -c:v mpeg2video -bf 0 -g 12 -f mpeg2video
python3 "$(dirname "$0")/soft_pulldown.py" "$folder/film-24.m2v" "$folder/pal-repeats.m2v" pal

# A phone's clip held upright: stored 320 x 240, turned a quarter clockwise for display (a display
# matrix of -90 degrees).
make stored-landscape.mp4 320x240 30 0.2 "${x264[@]}" -f mp4
ffmpeg -nostdin -v error -y -i "$folder/stored-landscape.mp4" -c copy -metadata:s:v:0 rotate=270 "$folder/phone-upright.mp4"
# A variable frame rate: 30 frames a second for a second, then every fourth of them (7.5 a second).
make variable-rate.mp4 320x240 30 2 -vf "select='lt(t,1)+not(mod(n,4))'" -vsync vfr "${x264[@]}" -f mp4
# A picture size that changes after a second: two elementary streams one after the other.
make size-first.m2v 352x288 25 1 -c:v mpeg2video -f mpeg2video
make size-then.m2v 720x576 25 1 -c:v mpeg2video -f mpeg2video
cat "$folder/size-first.m2v" "$folder/size-then.m2v" >"$folder/size-change.m2v"

# A few KB that claim a picture of 16000 x 16000.
make small-baseline.h264 64x64 25 0.2 "${x264[@]}" -profile:v baseline -f h264
python3 "$(dirname "$0")/claim_picture_size.py" "$folder/small-baseline.h264" "$folder/claims-16000.mpv" 16000 16000

ffmpeg -nostdin -v error -y -f lavfi -i sine=d=0.2 -c:a mp2 -f mp2 "$folder/audio-only.mp2"
ffmpeg -nostdin -v error -y -f lavfi -i sine=d=0.2 -c:a aac -f mp4 "$folder/audio-only.m4p"

# Damaged and foreign files.
: >"$folder/empty.ts"
python3 -c 'import random, sys; random.seed(11); sys.stdout.buffer.write(random.randbytes(4096))' >"$folder/junk.mpg"
head -c 376 "$folder/h264-1080.mp4" >"$folder/truncated.mp4"
head -c 1000 "$folder/ntsc.m2t" | tail -c 900 >"$folder/truncated.ts"
printf '#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n' >"$folder/playlist.ts"

echo "$checksum" >"$stamp"
