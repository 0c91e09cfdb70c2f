#!/usr/bin/env bash
# The game's mixed sound, captured with --audio-out (the optimised build
# only: long runs). A stage-1 run from its start through its boss kill and a
# stage-4 run through its boss fight (the autopilot, invincible, power 8)
# keep every sample under full scale with no loud wave cut flat. The capture
# is the same file every time, with or without a window, and the sound never
# feeds back into the game: the run ends with the same summary whatever is
# captured or heard.
#   sound_capture.sh KORVANE SOUND_CHECK
set -u
exe="$1"
check="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

run() { timeout 600 "$exe" --headless --root "$root" --autopilot --invincible --power 8 "$@"; }

# STAGE FRAMES NEXT: the capture passes the checks, and the summary shows the
# next stage begun (the boss beaten) by the frame limit. Stage 4's clear is
# followed by the mid-game demo, which the capture holds too.
captured_run() {
  local stage=$1 frames=$2 next=$3 summary
  summary=$(run --stage "$stage" --frames "$frames" --audio-out "$root/stage$stage.wav" | tail -1)
  case "$summary" in
    *" stage $next "*) ;;
    *) fail "stage $stage: its boss was not beaten within $frames frames: $summary" ;;
  esac
  if "$check" "$root/stage$stage.wav"; then echo "ok: stage $stage capture"; else fail "stage $stage capture"; fi
}
captured_run 1 7300 2
captured_run 4 9800 5

# The sound leaves the game alone: the same run, captured again, heard
# without music or without effects, or not captured at all, ends alike; and
# the two captures of it are the same file.
short=(--stage 1 --frames 1500)
plain=$(run "${short[@]}" | tail -1)
for extra in "--audio-out $root/a.wav" "--audio-out $root/b.wav" "--music-volume 0 --audio-out $root/c.wav" \
  "--sound-volume 0"; do
  # shellcheck disable=SC2086
  got=$(run "${short[@]}" $extra | tail -1)
  [ "$got" = "$plain" ] || fail "$extra changed the run: $got against $plain"
done
if cmp -s "$root/a.wav" "$root/b.wav"; then echo "ok: the same capture twice"; else fail "two captures of one run differ"; fi
# 1500 play frames come after the loading splash and the NOW LOADING frame:
# 1502 frames of 749.7 stereo frames each, the fraction carried.
size=$(stat -c %s "$root/a.wav")
want=$((44 + 4 * (1502 * 7497 / 10)))
[ "$size" -eq "$want" ] || fail "capture of 1502 frames is $size bytes, expected $want"

# In a window the capture is the same frame-by-frame mix, not what the
# device played.
if ! command -v xvfb-run >/dev/null; then
  fail "xvfb-run is needed for the window capture"
else
  SDL_AUDIODRIVER=dummy timeout 300 xvfb-run -a "$exe" --windowed --root "$root" --autopilot --invincible \
    --power 8 --stage 1 --frames 300 --audio-out "$root/window.wav" >/dev/null 2>"$root/window_err"
  run --stage 1 --frames 300 --audio-out "$root/headless.wav" >/dev/null
  if cmp -s "$root/window.wav" "$root/headless.wav"; then
    echo "ok: the window's capture is the headless one"
  else
    fail "the window's capture differs from the headless one ($(head -c 300 "$root/window_err"))"
  fi
fi
exit $failures
