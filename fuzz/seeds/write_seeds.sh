#!/usr/bin/env bash
# Writes the hand-made seed files of the fuzz targets (kept in the
# repository beside this script). Run again after changing a case.
set -euo pipefail
cd "$(dirname "$0")"

# Replays: bytes 33..36 hold the main, sub and charge weapon and the aiming
# sense, then one InputBits byte a frame (1 down, 2 left, 4 right, 8 up,
# 16 shot, 32 charge).
head_bytes() { head -c 33 /dev/zero; printf "$1"; }
frames() {  # frames PATTERN COUNT: PATTERN repeated COUNT times
  local i; for ((i = 0; i < $2; ++i)); do printf "$1"; done
}
: > replay/empty.rpy
{ head_bytes '\x00\x00\x00\x00'; frames '\x10' 300; frames '\x14\x18\x12\x11' 100; } > replay/shoot_and_weave.rpy
{ head_bytes '\x03\x02\x01\x01'; frames '\x00' 150; frames '\x30' 200; frames '\x10' 50; frames '\x20\x00' 100; } > replay/charge_release.rpy
{ head_bytes '\x07\xff\x30\x80'; frames '\xff\x80\x7f' 200; } > replay/loadout_out_of_range.rpy
{ head_bytes '\x01\x01\x01\x00'; frames '\x08' 200; frames '\x04' 200; frames '\x01' 200; } > replay/fly_up_right_down.rpy
head -c 20 /dev/zero > replay/cut_short.rpy

# Records and settings: the input is shared out between the files.
printf '1234567\r\n' > records/score.dat
printf '7' > records/stage_reached.dat
printf '1\n3333\n1111\n1111\n1\n1\n' > records/clears.dat
printf -- '-1' > records/negative.dat
printf '99999999999999999999' > records/too_big.dat
printf '  +42 trailing words' > records/spaces.dat
printf '0x10\n1e5\n' > records/not_decimal.dat

# Bindings: the input is shared out between the nine files.
printf '203\r\n205\r\n200\r\n208\r\n44\r\n45\r\n1\r\n4\r\n5\r\n' > bindings/defaults.dat
printf '44\r\n44\r\n44\r\n44\r\n44\r\n44\r\n44\r\n11\r\n11\r\n' > bindings/all_same.dat
printf '0\n255\n-1\n256\n88\n3\n12\n' > bindings/out_of_range.dat
printf 'Z\nX\n' > bindings/names.dat

# Input scripts.
printf '120 Z down\n130 Z up\n# a comment\n300 ESCAPE down\n' > input_script/keys.txt
printf '0x2C down\n5 0x2C down # shot\n10 0xCB up\n' > input_script/codes.txt
printf '1 UP down\n1 DOWN down\n2 LEFT down\n2 RIGHT down\n3 Z up\n' > input_script/arrows.txt
printf '9223372036854775807 Z down\n0 255 up\n' > input_script/far_frames.txt
printf '12 Z sideways\n' > input_script/bad_action.txt
printf '\n\n   \n#\n' > input_script/blank.txt

# Command lines: words separated by zero bytes.
printf -- '--headless\0--stage\0004\0--power\0008\0--frames\000100' > command_line/stage.txt
printf -- '--play-replay\0/tmp/x.rpy\0--checksum-every\000500\0--difficulty\0003' > command_line/replay.txt
printf -- '--normal\0--autopilot\0--loadout\000213\0--record\0run.rpy\0--stats' > command_line/normal.txt
printf -- '--invincible\0--record\0a.rpy' > command_line/invincible_record.txt
printf -- '--frames\00099999999999999999999\0--rank\000101' > command_line/out_of_range.txt
printf -- '--scene\0opening\0--screenshot-every\00010\0--screenshot-dir\0/tmp' > command_line/scene.txt
printf -- '--root\0/nonexistent\0--music-volume' > command_line/missing_value.txt

# Pictures: the first byte chooses the sheet the file stands for (0: the
# first of the catalogue), the rest is the file.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
bitmap() {  # bitmap SHEET W H BITS COMPRESSION PALETTE_ENTRIES PIXEL_BYTES
  local palette=$(( $6 * 4 )) pixels="$7"
  local at=$(( 54 + palette )) size=$(( 54 + palette + ${#pixels} / 4 ))
  printf "\\x$(printf %02x "$1")"
  printf 'BM'; le32 $size; le32 0; le32 $at
  le32 40; le32 "$2"; le32 "$3"; le16 1; le16 "$4"; le32 "$5"; le32 $(( ${#pixels} / 4 )); le32 2835; le32 2835; le32 "$6"; le32 0
  local i; for ((i = 0; i < $6; ++i)); do printf '\xff\x00\xff\x00'; done
  printf "$pixels"
}
bitmap 0 2 2 24 0 0 '\xff\x00\xff\x10\x20\x30\x00\x00\x01\x02\x03\xff\x00\xff\x00\x00' > picture/tiny_24bit.bin
bitmap 5 2 -2 24 0 0 '\x10\x20\x30\x40\x50\x60\x00\x00\x70\x80\x90\xa0\xb0\xc0\x00\x00' > picture/top_down.bin
bitmap 9 8 2 1 0 2 '\xa5\x00\x00\x00\x5a\x00\x00\x00' > picture/one_bit.bin
bitmap 14 4 2 8 1 2 '\x04\x01\x00\x00\x02\x00\x00\x01' > picture/rle8.bin
bitmap 20 1 1 32 0 0 '\x11\x22\x33\xff' > picture/one_pixel_32bit.bin
bitmap 30 30000 30000 24 0 0 '\x00\x00\x00\x00' > picture/claims_too_much.bin

# Sound effects: a RIFF file with a format chunk and a sound chunk.
wav() {  # wav CHANNELS RATE BITS FORMAT SOUND_BYTES
  local n=$(( ${#5} / 4 )) align=$(( $1 * $3 / 8 ))
  printf 'RIFF'; le32 $(( 36 + n )); printf 'WAVEfmt '; le32 16
  le16 "$4"; le16 "$1"; le32 "$2"; le32 $(( $2 * align )); le16 $align; le16 "$3"
  printf 'data'; le32 $n; printf "$5"
}
wav 1 22050 8 1 '\x80\x90\xa0\xb0\xa0\x90\x80\x70\x60\x50\x60\x70' > sound/mono_8bit.wav
wav 2 44100 16 1 '\x00\x00\x00\x00\xff\x3f\x01\xc0\x00\x40\x00\xc0\x00\x00\x00\x00' > sound/stereo_16bit.wav
wav 1 11025 16 1 '\x00\x10\x00\x20\x00\x30\x00\x20' > sound/low_rate.wav
wav 2 48000 32 3 '\x00\x00\x00\x3f\x00\x00\x00\xbf' > sound/float.wav
wav 1 8000 8 7 '\xff\x7f\x00\x80' > sound/mu_law.wav

# Music: only cuts of our own tracks are seeds (build-fuzz/seeds/music/),
# and a file that starts like one and stops.
printf 'OggS\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x1e\x01vorbis\x00\x00\x00\x00\x02\x44\xac\x00\x00' > music/header_only.ogg

# Two short tracks that are not 44.1 kHz stereo (the mixer converts them),
# when sox is there to make them.
if command -v sox >/dev/null; then
  sox -n -r 8000 -c 1 music/mono_8k.ogg synth 0.5 sine 440
  sox -n -r 11025 -c 2 music/stereo_11k.ogg synth 0.5 sine 440
fi
