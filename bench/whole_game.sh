#!/usr/bin/env bash
# Performance on the real game: every frame of a whole-game flight timed
# (simulation alone, then simulation and drawing), the densest frame, the
# program's own headless run with pixels timed end to end, and peak memory.
#   bench/whole_game.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
echo "== frame costs (korvane_frame_times)"
"$build/korvane_frame_times"
echo "== densest real frame drawn (Google Benchmark)"
"$build/korvane_bench" --benchmark_filter=DensestRealFrame
echo "== the program, headless with pixels: a normal run from stage 1, autopilot, invincible"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$build/data" "$root/data"
start=$(date +%s%N)
/usr/bin/env time -f 'peak RSS %M KiB, %e s wall, %U s user' "$build/korvane" --headless --root "$root" --normal \
  --autopilot --invincible --frames 200000 2>&1 || true
echo "wall $(( ($(date +%s%N) - start) / 1000000 )) ms"
