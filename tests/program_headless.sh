#!/usr/bin/env bash
# The program runs headless and ends cleanly: at a frame limit on the title
# and during play, and on Escape at the title.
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

check "frame limit on the title" --frames 300

# START, NORMAL, the weapons as they are: a run.
printf '5 Z down\n6 Z up\n7 Z down\n8 Z up\n9 Z down\n10 Z up\n' > "$root/start.txt"
check "frame limit during play" --input-script "$root/start.txt" --frames 600

printf '10 ESCAPE down\n' > "$root/escape.txt"
check "Escape on the title" --input-script "$root/escape.txt"

# Bad command lines are refused with a usage text.
if "$exe" --no-such-option >/dev/null 2>&1; then echo "unknown option accepted"; failures=$((failures + 1)); fi
if "$exe" --frames many >/dev/null 2>&1; then echo "bad frame count accepted"; failures=$((failures + 1)); fi
exit $failures
