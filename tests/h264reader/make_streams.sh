#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the small H.264 streams the reader's tests read, with the ffmpeg command line, into FOLDER: raw
# Annex B streams from libx264 with one setting each, a few muxed copies, and damaged ones. The files are
# kept between runs: a stamp holding this script's checksum says they are current. With AVCCONFIG, also
# a stream with soft 2:3 pulldown (pic_struct 5 and 6), which libx264 writes only when its caller sets
# each picture's pic_struct: coded by our own encoder library through avcconfig.
set -euo pipefail
folder=$1
avcconfig=${2:-}
stamp="$folder/.made-by"
checksum=$(sha256sum "$0" | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$checksum" ]; then
    exit 0
fi
rm -rf "$folder"
mkdir -p "$folder"

make() { # NAME SIZE RATE FRAMES X264-PARAMS [FFMPEG OPTIONS...]
    local name=$1 size=$2 rate=$3 frames=$4 params=$5
    shift 5
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=$size:rate=$rate" -frames:v "$frames" \
        -c:v libx264 -preset ultrafast -x264-params "$params" "$@" -f h264 "$folder/$name.264"
}
flat16=16,16,16,16,16,16,16,16,16,16,16,16,16,16,16,16
flat64=$flat16,$flat16,$flat16,$flat16

make baseline-cavlc 64x48 25 6 "keyint=3" -profile:v baseline
make main-cabac 64x64 25 6 "cabac=1:bframes=2:b-pyramid=none:8x8dct=0:b-adapt=0" -profile:v main
make high-no8x8 64x64 25 6 "8x8dct=0"
make high-8x8 64x64 25 6 "8x8dct=1:bframes=3:b-pyramid=normal:b-adapt=0:keyint=8:min-keyint=8:scenecut=0"
make pyramid-strict 64x64 25 12 "bframes=3:b-pyramid=strict:b-adapt=0:keyint=12:scenecut=0"
make slices 64x64 25 4 "slices=4:aud=1"
make hrd-cbr 64x64 25 6 "nal-hrd=cbr:bitrate=300:vbv-maxrate=300:vbv-bufsize=600"
make hrd-vbr 64x64 25 6 "nal-hrd=vbr:bitrate=300:vbv-maxrate=500:vbv-bufsize=400"
make mbaff-tff 64x64 25 6 "interlaced=1:tff=1" -vf setfield=tff
make mbaff-bff 64x64 25 6 "interlaced=1:bff=1" -vf setfield=bff
make high422-10bit 64x64 25 4 "interlaced=1:tff=1" -vf setfield=tff -pix_fmt yuv422p10le
make high444 64x64 25 4 "" -pix_fmt yuv444p
make vui-colour 64x48 50 4 "colorprim=bt709:transfer=bt709:colormatrix=bt709:range=pc:videoformat=pal" -vf setsar=16/11 -color_range pc
make sar-extended 64x64 25 4 "chromaloc=1:overscan=show:aud=1" -vf setsar=7/5
make pic-struct 64x64 30000/1001 4 "pic-struct=1:fake-interlaced=1:nal-hrd=vbr:bitrate=200:vbv-maxrate=300:vbv-bufsize=300"
make scaling-lists 64x64 25 4 "cqm4iy=8,$flat16:cqm4py=$flat16,20:cqm8i=$flat64:cqm8p=24,$flat64"
make cropped 70x38 25 4 ""
# Weighted prediction of a fade (pred_weight_table), reference list changes, loop filter offsets.
ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=64x64:rate=25,fade=in:0:6" -frames:v 8 -c:v libx264 \
    -preset medium -x264-params "weightp=2:bframes=2:weightb=1:ref=3:deblock=-2,1:b-pyramid=normal" \
    -f h264 "$folder/weighted-deblock.264"
make no-deblock 64x64 25 4 "no-deblock=1:bframes=1"
make intra-refresh 64x64 25 8 "intra-refresh=1:keyint=4:bframes=0"
ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=64x64:rate=25 -frames:v 4 -c:v libx264rgb \
    -preset ultrafast -f h264 "$folder/rgb-444.264"

# Streams of other makers' kind for verify: Blu-ray-like (1440 x 1080 film, 4 slices, strict pyramid,
# delimiters, NAL HRD under the format's rate and buffer), and one whose picture and rate break its level.
ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1440x1080:rate=24000/1001 -frames:v 25 -vf setsar=4/3 \
    -c:v libx264 -preset ultrafast -profile:v high -x264-params \
    "bluray-compat=1:level=4.1:vbv-maxrate=40000:vbv-bufsize=30000:bitrate=20000:nal-hrd=vbr:keyint=24:slices=4:aud=1:b-pyramid=strict:bframes=3:ref=4:colorprim=bt709:transfer=bt709:colormatrix=bt709:cabac=1:8x8dct=1" \
    -f h264 "$folder/bluray-like.264"
make over-level 1280x720 50 3 "level=3.0"
ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=64x64:rate=25 -frames:v 3 -c:v mpeg2video -f mpegts "$folder/mpeg2.ts"
ffmpeg -nostdin -v error -y -f lavfi -i sine=d=0.2 -c:a mp2 -f mp2 "$folder/audio-only.mp2"

if [ -n "$avcconfig" ]; then
    "$avcconfig" new "$folder/pulldown.cfg" --preset H264_HIGH >/dev/null
    "$avcconfig" set "$folder/pulldown.cfg" def_horizontal_size=64 def_vertical_size=64 frame_rate=23.976 \
        video_pulldown_flag=1 >/dev/null
    "$avcconfig" encode "$folder/pulldown.cfg" -o "$folder/pulldown.264" --pattern 0.3 --quiet 2>/dev/null
fi

# The same stream muxed, to be read through the demuxer.
ffmpeg -nostdin -v error -y -i "$folder/high-8x8.264" -c copy -f mp4 "$folder/high-8x8.mp4"
ffmpeg -nostdin -v error -y -i "$folder/mbaff-tff.264" -c copy -f mpegts "$folder/mbaff-tff.ts"

# Damaged streams: cut inside the first NAL unit (the SPS), junk, and junk behind an SPS's header.
head -c 16 "$folder/hrd-cbr.264" >"$folder/cut.264"
python3 -c 'import random, sys; random.seed(19); sys.stdout.buffer.write(random.randbytes(8192))' >"$folder/junk.264"
python3 -c 'import random, sys; random.seed(23); sys.stdout.buffer.write(b"\0\0\1\x67" + random.randbytes(8192))' >"$folder/junk-sps.264"

echo "$checksum" >"$stamp"
