#!/usr/bin/env bash
# The real SDL back end under Xvfb: the window opens and runs frames, and the
# program ends with exit code 0 when its window is closed (on the title and
# during play), on Escape at the title, and at a frame limit. Each case gets
# an X server of its own, so one case's server going wrong cannot fail the rest.
# With --integer-scale the window shows the picture enlarged by whole pixels,
# unblurred.
set -u
exe="$1"
x_close="$2"
x_pixels="$3"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed"; exit 1
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"

cat > "$root/session.sh" <<'INNER'
#!/usr/bin/env bash
set -u
exe="$1"; x_close="$2"; root="$3"; case="$4"; x_pixels="$5"
export SDL_AUDIODRIVER=dummy
# The X and D-Bus libraries a window loads keep a few allocations until the
# process ends (and some are unloaded before the leak check can name them).
# Memory errors are still caught here; leaks of our own code are caught by
# every headless run and the unit tests, which load none of those libraries.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failures=0

# The game's window as it is mapped now. SDL may make and drop a window
# while it starts (more so in the slow sanitizer build), so the id is looked
# up again before it is used rather than kept from the first sighting.
game_window() { xdotool search --onlyvisible --name '^KORVANE$' 2>/dev/null | tail -1; }

# Starts the game (with any options given), waits for its window and skips
# the opening demo; sets pid and wid.
start() {
  local attempt
  for attempt in 1 2; do
    "$exe" --windowed --root "$root" "$@" 2>"$root/game_err" &
    pid=$!
    wid=""
    for _ in $(seq 1 200); do
      wid=$(game_window)
      [ -n "$wid" ] && break
      kill -0 $pid 2>/dev/null || break
      sleep 0.2
    done
    [ -n "$wid" ] && break
    if kill -0 $pid 2>/dev/null; then
      echo "no window appeared"; kill $pid
    else
      wait $pid; echo "the game ended (exit $?) before its window appeared: $(grep korvane "$root/game_err")"
    fi
    # The game could not reach the X server: say whether the server still
    # answers, and try once more if it does.
    if xdotool getdisplaygeometry >/dev/null 2>&1; then echo "the X server answers"; else echo "the X server does not answer"; break; fi
  done
  [ -n "$wid" ] || { failures=$((failures + 1)); return 1; }
  sleep 1
  wid=$(game_window)
  # A shot skips the opening demo.
  press z
}

# Holds a key long enough for a frame to see it.
press() {
  local w; w=$(game_window); [ -n "$w" ] && wid=$w
  # Apart enough that two presses never fall into one frame of a loaded machine.
  xdotool keydown --window "$wid" "$1"; sleep 0.15; xdotool keyup --window "$wid" "$1"; sleep 0.6
}

# Waits for the game to end and checks its exit code.
finish() {
  local what="$1"
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then echo "$what: still running"; kill -9 $pid; failures=$((failures + 1)); return; fi
  wait $pid; local code=$?
  if [ $code -ne 0 ]; then echo "$what: exit code $code"; failures=$((failures + 1)); else echo "$what: ok"; fi
}

case "$case" in
title-close)
if start; then "$x_close" "$wid"; finish "close on the title"; fi ;;
title-escape)
if start; then press Escape; finish "Escape on the title"; fi ;;
key-config)
# KEY CONFIG in a real window: CONFIG (the fifth item), KEY CONFIG, down
# twice to UP, press P; Escape ends the program, which writes the bindings
# (UP is file 2).
mkdir -p "$root/option"
if start; then
  for key in Down Down Down Down z z Down Down p Escape; do press "$key"; done
  finish "KEY CONFIG rebinding"
  saved=$(tr -d '\r\n' < "$root/option/confKey2.dat" 2>/dev/null)
  if [ "$saved" = "25" ]; then echo "bindings saved: ok"; else echo "UP was saved as '$saved', not 25 (P)"; failures=$((failures + 1)); fi
fi ;;
play-close)
# START, NORMAL, the weapons as they are: a run.
if start; then
  for key in z z z; do press "$key"; done
  sleep 3
  "$x_close" "$(game_window)"; finish "close during play"
fi ;;
whole-run)
# A whole run through the menus: START, NORMAL, weapons 2/1/3, a run that
# holds the shot and never dodges until its last life is lost, GAME OVER,
# save YES. The replay then shows under REPLAY and plays back from the
# browser (F12 takes a screenshot of it), and the same file plays back
# headless to the score its name records.
rm -rf "$root/option" "$root/replay" "$root/screenshots"
if start; then
  for key in z z Right Right Down Right Down Right Right Right; do press "$key"; done
  # The shot held: it leaves the weapon selection, and the craft fires all run.
  xdotool keydown --window "$(game_window)" z
  for _ in $(seq 1 300); do [ -f "$root/option/score1.dat" ] && break; sleep 1; done
  xdotool keyup --window "$(game_window)" z
  if [ ! -f "$root/option/score1.dat" ]; then
    echo "the run was not lost within 5 minutes"; failures=$((failures + 1))
    kill $pid
  else
    sleep 4   # the prompt comes after 160 frames
    for key in Up z; do press "$key"; done
    saved=""
    for _ in $(seq 1 20); do saved=$(ls "$root/replay/normal/" 2>/dev/null | head -1); [ -n "$saved" ] && break; sleep 0.5; done
    case "$saved" in
      normal_213_*.rpy) echo "replay saved as $saved: ok" ;;
      *) echo "no replay of weapons 2/1/3 saved ('$saved')"; failures=$((failures + 1)) ;;
    esac
    sleep 1
    # The opening demo comes back before the title (a shot skips it); then
    # REPLAY, NORMAL, the first (only) name in the browser.
    for key in z Down Down z z z; do press "$key"; done
    sleep 3
    press F12
    shot=""
    for _ in $(seq 1 20); do shot=$(ls "$root/screenshots/" 2>/dev/null | head -1); [ -n "$shot" ] && break; sleep 0.5; done
    case "$shot" in
      korvane-*.png) echo "F12 screenshot $shot: ok" ;;
      *) echo "no F12 screenshot"; failures=$((failures + 1)) ;;
    esac
    # A shot ends the playback, the next skips the opening demo; the title
    # takes Escape.
    for key in z z Escape; do press "$key"; done
    finish "the replay played back from the browser"
    if [ -n "$saved" ]; then
      want=$(echo "$saved" | sed -E 's/^normal_[0-9]{3}_0*([0-9]+)\.rpy$/\1/')
      got=$("$exe" --headless --root "$root" --play-replay "$root/replay/normal/$saved" | sed -nE 's/.* score ([0-9]+) .*/\1/p')
      if [ "$got" = "$want" ]; then echo "the replay plays back to its score $want: ok"; else echo "the replay played back to '$got', not $want"; failures=$((failures + 1)); fi
    fi
  fi
fi ;;
direct-normal)
# A --normal run in a window ends as a run from START does: lost with the
# shot held and never a dodge, it keeps its hi score, shows GAME OVER with
# the offer to save the replay (answered YES), and then the program ends.
rm -rf "$root/option" "$root/replay"
"$exe" --windowed --root "$root" --normal --loadout 213 >"$root/summary" 2>"$root/game_err" &
pid=$!
wid=""
for _ in $(seq 1 200); do wid=$(game_window); [ -n "$wid" ] && break; sleep 0.2; done
if [ -z "$wid" ]; then
  echo "no window for the --normal run"; failures=$((failures + 1)); kill $pid 2>/dev/null
else
  xdotool keydown --window "$wid" z
  for _ in $(seq 1 300); do [ -f "$root/option/score1.dat" ] && break; sleep 1; done
  xdotool keyup --window "$(game_window)" z
  if [ ! -f "$root/option/score1.dat" ]; then
    echo "the --normal run kept no hi score within 5 minutes"; failures=$((failures + 1)); kill $pid
  else
    sleep 4   # the prompt comes after 160 frames
    kill -0 $pid 2>/dev/null || { echo "the program ended before the prompt"; failures=$((failures + 1)); }
    for key in Up z; do press "$key"; done
    finish "the --normal run ended after its save prompt"
    kept=$(cat "$root/option/score1.dat")
    grep -q " end GameOver score $kept " "$root/summary" && echo "hi score $kept kept: ok" \
      || { echo "hi score '$kept' is not the run's: $(cat "$root/summary")"; failures=$((failures + 1)); }
    case "$(ls "$root/replay/normal/" 2>/dev/null)" in
      normal_213_*.rpy) echo "replay saved from the prompt: ok" ;;
      *) echo "no replay saved from the prompt"; failures=$((failures + 1)) ;;
    esac
  fi
fi ;;
integer-scale)
# The title as a headless run draws it (the opening demo skipped by a shot),
# against the window made 1280 x 960: every pixel a 2 x 2 square of the same
# colour, none smoothed into its neighbours.
printf '40 Z down\n43 Z up\n' > "$root/skip.txt"
rm -rf "$root/title_shot"; mkdir "$root/title_shot"
"$exe" --headless --root "$root" --input-script "$root/skip.txt" --frames 100 --screenshot-every 100 \
  --screenshot-dir "$root/title_shot" >/dev/null
if start --integer-scale; then
  # The whole screen: a window partly off it cannot be read.
  xdotool windowmove "$wid" 0 0 windowsize "$wid" 1280 960
  # A few tries: the first frames after the resize may not be shown yet, and
  # a slow start (the sanitizer build) may have missed the shot that skips
  # the opening demo, so it is given once more if the title never shows.
  same=""
  for try in 1 2 3 4 5 6 7 8 9 10; do
    sleep 1
    if "$x_pixels" "$(game_window)" "$root/title_shot/frame_0000100.png" 2; then same=1; break; fi
    [ "$try" = 5 ] && press z
  done
  if [ -n "$same" ]; then
    echo "integer scale: ok"
  else
    echo "integer scale: the window is not the picture in whole pixels"; failures=$((failures + 1))
  fi
  press Escape; finish "Escape after the integer scale"
fi ;;
frame-limit)
"$exe" --windowed --root "$root" --frames 60; code=$?
[ $code -eq 0 ] && echo "frame limit: ok" || { echo "frame limit: exit code $code"; failures=$((failures + 1)); } ;;
esac
exit $failures
INNER
chmod +x "$root/session.sh"
failures=0
for case in title-close title-escape key-config play-close whole-run direct-normal integer-scale frame-limit; do
  screen="800x600x24"
  [ "$case" = integer-scale ] && screen="1280x960x24"
  xvfb-run -a -e "$root/xvfb.log" -s "-screen 0 $screen" "$root/session.sh" "$exe" "$x_close" "$root" "$case" "$x_pixels"
  code=$?
  if [ $code -ne 0 ]; then
    echo "case $case failed ($code); its X server said:"; grep -v '^$' "$root/xvfb.log" | tail -20
    failures=$((failures + 1))
  fi
done
exit $failures
