#!/usr/bin/env bash
# The program runs headless and ends cleanly: at a frame limit in the
# opening demo, on the title and during play, and on Escape at the title.
set -u
exe="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
failures=0
check() {
  local what="$1"; shift
  timeout 120 "$exe" --headless --root "$root" "$@" >/dev/null
  local code=$?
  if [ $code -ne 0 ]; then echo "$what: exit code $code"; failures=$((failures + 1)); else echo "$what: ok"; fi
}

check "frame limit in the opening demo" --frames 300

# A shot skips the opening demo; the title follows.
printf '3 Z down\n4 Z up\n' > "$root/skip.txt"
check "frame limit on the title" --input-script "$root/skip.txt" --frames 300

# The demo skipped, then START, NORMAL, the weapons as they are: a run.
printf '3 Z down\n4 Z up\n8 Z down\n9 Z up\n10 Z down\n11 Z up\n12 Z down\n13 Z up\n' > "$root/start.txt"
check "frame limit during play" --input-script "$root/start.txt" --frames 600

# Escape is the title's key: held from the demo on, it ends the program on
# the title's first frame.
printf '10 ESCAPE down\n' > "$root/escape.txt"
check "Escape on the title" --input-script "$root/escape.txt"

# Bad command lines are refused with a usage text.
if "$exe" --no-such-option >/dev/null 2>&1; then echo "unknown option accepted"; failures=$((failures + 1)); fi
if "$exe" --frames many >/dev/null 2>&1; then echo "bad frame count accepted"; failures=$((failures + 1)); fi
exit $failures
