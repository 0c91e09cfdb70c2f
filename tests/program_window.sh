#!/usr/bin/env bash
# The real SDL back end under Xvfb: the window opens and runs frames, and the
# program ends with exit code 0 when its window is closed (on the title and
# during play), on Escape at the title, and at a frame limit.
set -u
exe="$1"
x_close="$2"
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed"; exit 1
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"

cat > "$root/session.sh" <<'INNER'
#!/usr/bin/env bash
set -u
exe="$1"; x_close="$2"; root="$3"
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

# Starts the game and waits for its window; sets pid and wid.
start() {
  "$exe" --windowed --root "$root" &
  pid=$!
  wid=""
  for _ in $(seq 1 100); do
    wid=$(game_window)
    [ -n "$wid" ] && break
    sleep 0.2
  done
  [ -n "$wid" ] || { echo "no window appeared"; kill $pid; failures=$((failures + 1)); return 1; }
  sleep 1
  wid=$(game_window)
}

# Holds a key long enough for a frame to see it.
press() {
  local w; w=$(game_window); [ -n "$w" ] && wid=$w
  xdotool keydown --window "$wid" "$1"; sleep 0.15; xdotool keyup --window "$wid" "$1"; sleep 0.3
}

# Waits for the game to end and checks its exit code.
finish() {
  local what="$1"
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then echo "$what: still running"; kill -9 $pid; failures=$((failures + 1)); return; fi
  wait $pid; local code=$?
  if [ $code -ne 0 ]; then echo "$what: exit code $code"; failures=$((failures + 1)); else echo "$what: ok"; fi
}

if start; then "$x_close" "$wid"; finish "close on the title"; fi
if start; then press Escape; finish "Escape on the title"; fi
# KEY CONFIG in a real window: CONFIG, KEY CONFIG, down twice to UP, press P;
# Escape ends the program, which writes the bindings (UP is file 2).
mkdir -p "$root/option"
if start; then
  for key in Down z z Down Down p Escape; do press "$key"; done
  finish "KEY CONFIG rebinding"
  saved=$(tr -d '\r\n' < "$root/option/confKey2.dat" 2>/dev/null)
  if [ "$saved" = "25" ]; then echo "bindings saved: ok"; else echo "UP was saved as '$saved', not 25 (P)"; failures=$((failures + 1)); fi
fi
if start; then
  press z
  sleep 3
  "$x_close" "$(game_window)"; finish "close during play"
fi
"$exe" --windowed --root "$root" --frames 60; code=$?
[ $code -eq 0 ] && echo "frame limit: ok" || { echo "frame limit: exit code $code"; failures=$((failures + 1)); }
exit $failures
INNER
chmod +x "$root/session.sh"
xvfb-run -a -s "-screen 0 800x600x24" "$root/session.sh" "$exe" "$x_close" "$root"
