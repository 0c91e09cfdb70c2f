#!/usr/bin/env bash
# Records the title's demonstration replay: the built-in pilot flies a normal
# run on normal, and the run's input is kept as option/mihon.rpy. The title
# plays it as its idle Sample run, stages 1 to 3.
#   tools/record_demo.sh PROGRAM OUTPUT
# The loadout and aiming sense are chosen to show the game off: the laser
# main weapon, the shell sub weapon and the beam charge (which also wipes out
# bullets), with the reversed aiming sense. The frame limit leaves room to
# clear stage 3 and stops early in stage 4.
set -euo pipefail
exe="$1"
out="$2"
loadout=123
rotation=1
frames=32000

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(cd "$(dirname "$exe")" && pwd)/data" "$root/data"
mkdir -p "$root/option"
echo "$rotation" >"$root/option/rota.dat"
"$exe" --headless --root "$root" --normal --autopilot --difficulty 1 --loadout "$loadout" --frames "$frames" \
  --record "$root/mihon.rpy" >"$root/summary.txt"
mkdir -p "$(dirname "$out")"
mv "$root/mihon.rpy" "$out.tmp"
mv "$out.tmp" "$out"
echo "demonstration replay: $(cat "$root/summary.txt")"
