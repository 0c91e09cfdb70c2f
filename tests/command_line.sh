#!/usr/bin/env bash
# The command line tells the truth: bad values and unusable files (a replay
# to play, a sound file to write) are refused with exit status 2 and a
# message, a replay that cannot be recorded ends the
# program with status 1, a screenshot that cannot be written is reported
# once, a window that cannot be opened is told of, a direct normal run
# records the player's rotation setting, and a direct run keeps the records
# the same run from the title keeps, except where the player did not fly it.
set -u
exe="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
mkfifo "$root/fifo"
touch "$root/plain"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# expect STATUS PATTERN ARGS...: the program ends with STATUS and says PATTERN.
expect() {
  local status="$1" pattern="$2"
  shift 2
  timeout 60 "$exe" --headless "$@" >/dev/null 2>"$root/err"
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -q -- "$pattern" "$root/err"; then
    fail "$* -> status $got (want $status and \"$pattern\"): $(head -1 "$root/err")"
  else
    echo "ok: $*"
  fi
}

expect 2 "cannot read the replay" --root "$root" --play-replay "$root/missing.rpy"
expect 2 "cannot read the replay" --root "$root" --play-replay "$root/fifo"
expect 2 "cannot read the replay" --root "$root" --play-replay "$root"
expect 2 "--frames needs a whole number from 1" --frames 0
expect 2 "--frames needs a whole number from 1" --frames -5
expect 2 "--frames needs a whole number from 1" --frames 99999999999999999999
expect 2 "--frames needs a whole number from 1" --frames 12x
expect 2 "--root needs an existing folder" --root ""
expect 2 "--root needs an existing folder" --root "$root/nowhere"
expect 2 "--root needs an existing folder" --root "$root/plain"
expect 2 "--music-volume needs a whole number from 0 to 100" --music-volume 101
expect 2 "--sound-volume needs a whole number from 0 to 100" --sound-volume -1
expect 2 "--scene needs opening or mid" --scene title
expect 2 "--scene plays a demo scene alone" --scene mid --stage 3
expect 2 "--invincible runs write no replay" --root "$root" --normal --invincible --record "$root/x.rpy"
expect 1 "cannot write the replay" --root "$root" --normal --frames 5 --record "$root/nowhere/x.rpy"
expect 1 "cannot write the replay" --root "$root" --normal --frames 5 --record "$root/fifo"
expect 1 "cannot write the replay" --root "$root" --normal --frames 5 --record "$root"
expect 2 "cannot write the sound file" --root "$root" --stage 1 --frames 5 --audio-out "$root/nowhere/x.wav"
expect 2 "cannot write the sound file" --root "$root" --stage 1 --frames 5 --audio-out "$root/fifo"
expect 2 "cannot write the sound file" --root "$root" --stage 1 --frames 5 --audio-out "$root"
expect 2 "--audio-out needs a value" --audio-out

# The volumes and integer scaling are taken (they change nothing headless).
if timeout 60 "$exe" --headless --root "$root" --music-volume 0 --sound-volume 100 --integer-scale --frames 5 >/dev/null 2>&1; then
  echo "ok: volumes and integer scale accepted"
else
  fail "volumes and integer scale refused"
fi

# A demo scene alone, stopped by the frame limit, is shot by its own frames.
mkdir "$root/scene"
timeout 60 "$exe" --headless --root "$root" --scene mid --frames 250 --screenshot-every 100 \
  --screenshot-dir "$root/scene" >/dev/null 2>"$root/err"
status=$?
shots=$(cd "$root/scene" && ls | tr '\n' ' ')
if [ "$status" -ne 0 ] || [ "$shots" != "frame_0000100.png frame_0000200.png " ]; then
  fail "scene screenshots: status $status, files: $shots"
else
  echo "ok: scene screenshots by its frames"
fi

# A screenshot folder that does not exist: the run goes on, told once.
timeout 60 "$exe" --headless --root "$root" --stage 1 --frames 8 --screenshot-every 2 \
  --screenshot-dir "$root/nowhere" >/dev/null 2>"$root/err"
status=$?
told=$(grep -c "cannot write the screenshot" "$root/err")
if [ "$status" -ne 0 ] || [ "$told" -ne 1 ]; then fail "screenshots: status $status, told $told times"; else echo "ok: screenshots told once"; fi

# With no display to open a window on, the game says so and ends, rather
# than running unseen.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 60 "$exe" --windowed --root "$root" --frames 100000 >/dev/null 2>"$root/err"
status=$?
if [ "$status" -ne 1 ] || ! grep -q "cannot open the game window" "$root/err"; then
  fail "no display: status $status: $(grep korvane "$root/err" | head -1)"
else
  echo "ok: no display refused"
fi

# The rotation setting of option/rota.dat is byte 36 of a direct run's replay.
mkdir -p "$root/option"
for setting in 1 0; do
  printf '%s' "$setting" > "$root/option/rota.dat"
  timeout 60 "$exe" --headless --root "$root" --normal --frames 10 --record "$root/r.rpy" >/dev/null 2>&1
  byte=$(od -An -tu1 -j36 -N1 "$root/r.rpy" | tr -d ' ')
  if [ "$byte" != "$setting" ]; then fail "rotation $setting recorded as $byte"; else echo "ok: rotation $setting recorded"; fi
done
# Records of runs started from the command line, each in a folder of its
# own: a normal run the player loses keeps its hi score; the same run stopped
# by the frame limit, and its replay played back, keep nothing.
records_of() { (cd "$1/option" 2>/dev/null && ls score*.dat start*.dat clear*.dat 2>/dev/null | tr '\n' ' '); }
fresh_root() { rm -rf "$root/$1"; mkdir "$root/$1"; ln -s "$(dirname "$exe")/data" "$root/$1/data"; }
printf '0 Z down\n' > "$root/shot.txt"
fresh_root lost
summary=$(timeout 120 "$exe" --headless --root "$root/lost" --normal --input-script "$root/shot.txt" --record "$root/lost.rpy")
score=$(printf '%s\n' "$summary" | sed -nE 's/.* end GameOver score ([0-9]+) .*/\1/p')
kept=$(cat "$root/lost/option/score1.dat" 2>/dev/null)
if [ -z "$score" ] || [ "$kept" != "$score" ] || [ "$(records_of "$root/lost")" != "score1.dat " ]; then
  fail "a lost --normal run: $summary; hi score file '$kept'; records: $(records_of "$root/lost")"
else
  echo "ok: a lost --normal run keeps its hi score $score"
fi
fresh_root stopped
timeout 120 "$exe" --headless --root "$root/stopped" --normal --input-script "$root/shot.txt" --frames 1000 >/dev/null
[ -z "$(records_of "$root/stopped")" ] && echo "ok: a run stopped by --frames keeps nothing" \
  || fail "a run stopped by --frames kept $(records_of "$root/stopped")"
fresh_root playback
summary=$(timeout 120 "$exe" --headless --root "$root/playback" --play-replay "$root/lost.rpy")
case "$summary" in
  *" end GameOver score $score "*)
    [ -z "$(records_of "$root/playback")" ] && echo "ok: its playback keeps nothing" \
      || fail "a playback kept $(records_of "$root/playback")" ;;
  *) fail "the lost run played back as: $summary" ;;
esac
exit $failures
