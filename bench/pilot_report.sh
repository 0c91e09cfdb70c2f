#!/usr/bin/env bash
# How well the built-in pilot plays: on each level, a normal run from stage 1
# flown by the autopilot, the craft open to every hit, as a Markdown table:
# the stage reached, how the run ended, score, hits taken, lives lost (and in
# which stages), and the frames played.
#   bench/pilot_report.sh [build folder] [loadout MSC] [frame limit]
# The frame limit stops a run that cannot end (a stage without its boss yet).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
loadout="${2:-000}"
limit="${3:-200000}"
exe="$build/korvane"
[ -x "$exe" ] || { echo "no program at $exe" >&2; exit 2; }

# A folder of its own: a normal run writes records and the replay.
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$build/data" "$root/data"

names=(easy normal hard insane)
echo "| level | stage reached | end | score | hits | lives lost (stages) | frames | seconds |"
echo "|---|---|---|---|---|---|---|---|"
for level in 0 1 2 3; do
  start=$(date +%s%N)
  out=$("$exe" --headless --root "$root" --normal --autopilot --difficulty "$level" --loadout "$loadout" \
          --frames "$limit" --stats --record "$root/run$level.rpy")
  end=$(date +%s%N)
  summary=$(grep '^frames ' <<<"$out")
  field() { awk -v k="$1" '{for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1)}' <<<"$summary"; }
  # Lives lost per stage, from the stats lines.
  lost=$(awk '/^stats stage/ {for (i = 1; i < NF; ++i) if ($i == "lives_lost") n[$3] = $(i + 1)}
              END {t = 0; s = ""; for (k = 1; k <= 7; ++k) if (n[k] > 0) {t += n[k]; s = s (s ? ", " : "") k (n[k] > 1 ? " x" n[k] : "")}
                   print t (s ? " (" s ")" : "")}' <<<"$out")
  ms=$(( (end - start) / 1000000 ))
  printf '| %s | %s | %s | %s | %s | %s | %s | %d.%d |\n' "${names[$level]}" "$(field stage)" "$(field end)" \
    "$(field score)" "$(field hits)" "$lost" "$(field frames)" $((ms / 1000)) $((ms % 1000 / 100))
done
