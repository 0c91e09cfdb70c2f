#!/usr/bin/env bash
# Every stage, flown by the autopilot with an invincible craft, runs without a
# crash (and, in the sanitizer build, without a sanitizer report).
set -u
exe="$1"
frames="${2:-6000}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
failures=0
for stage in 1 2 3 4 5 6 7; do
  if out=$("$exe" --headless --root "$root" --stage "$stage" --invincible --autopilot --frames "$frames" --loadout $((stage % 4))$(((stage + 1) % 4))$(((stage + 2) % 4)) 2>&1); then
    echo "stage $stage: $out"
  else
    echo "stage $stage failed: $out"; failures=$((failures + 1))
  fi
done
# An invincible run writes no records and no replay (the key and pad bindings,
# written with their defaults when missing, are not records).
written=$(find "$root/option" "$root/replay" -type f ! -name 'confKey*.dat' ! -name 'confPad*.dat' 2>/dev/null)
if [ -n "$written" ]; then echo "an invincible run wrote files: $written"; failures=$((failures + 1)); fi
exit $failures
