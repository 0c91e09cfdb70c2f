#!/usr/bin/env bash
# A normal run flown by the autopilot is recorded, then played back in a new
# process: the checksums at every check point agree.
#   replay_roundtrip.sh KORVANE [FRAMES [DIFFICULTY [LOADOUT [STAGE]]]]
# STAGE: the recording must have reached at least this stage, so that the
# playback crosses the stage ends (and their reseeding) too. A playback runs
# through the results faster than live play, so after a stage clear it is
# ahead at the frame limit: it must then agree with every checksum of the
# recording (they count only frames that took input); a run that cleared no
# stage must end the same in both, summary line included.
set -u
exe="$1"
frames="${2:-3000}"
difficulty="${3:-0}"
loadout="${4:-123}"
min_stage="${5:-1}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
common=(--headless --root "$root" --frames "$frames" --checksum-every 100)
"$exe" "${common[@]}" --normal --difficulty "$difficulty" --loadout "$loadout" --autopilot --record "$root/run.rpy" \
  > "$root/recorded.txt" || exit 1
"$exe" "${common[@]}" --play-replay "$root/run.rpy" --difficulty "$difficulty" > "$root/played.txt" || exit 1
summary=$(tail -1 "$root/recorded.txt")
reached=$(echo "$summary" | awk '{print $4}')
grep '^frame ' "$root/recorded.txt" > "$root/recorded_sums.txt"
checks=$(wc -l < "$root/recorded_sums.txt")
# Check points at frames 100, 200, 300, ... with none missing.
if ! awk '$2 != 100 * NR { exit 1 }' "$root/recorded_sums.txt" || [ "$checks" -lt 1 ]; then
  echo "the check points are not every 100 frames:"; cat "$root/recorded.txt"; exit 1
fi
if [ "$reached" -lt "$min_stage" ]; then echo "the recording stopped in stage $reached: $summary"; exit 1; fi
if [ "$reached" -eq 1 ]; then
  diff "$root/recorded.txt" "$root/played.txt" || { echo "the playback parted from the recording"; exit 1; }
else
  head -n "$checks" "$root/played.txt" | diff "$root/recorded_sums.txt" - ||
    { echo "the playback parted from the recording"; exit 1; }
fi
echo "$checks check points agree; recorded: $summary"
