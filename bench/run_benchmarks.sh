#!/usr/bin/env bash
# Runs every benchmark of the release build: the game's own (simulation,
# simulation and drawing, start-up loading, a busy frame of drawing) and the
# time the asset generators take to paint and compose everything.
#   bench/run_benchmarks.sh [build folder]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
"$build/korvane_bench" --benchmark_min_time=1

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for tool in korvane_paint korvane_soundgen; do
  exe="$(find "$build/tools" -type f -name "$tool" -perm -u+x | head -1)"
  [ -n "$exe" ] || continue
  start=$(date +%s%N)
  "$exe" "$scratch" >/dev/null
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  printf '%-20s %d.%03d s for every file\n' "$tool" $((ms / 1000)) $((ms % 1000))
done
