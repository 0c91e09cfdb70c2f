#!/usr/bin/env bash
# The whole game runs through: a normal run from stage 1, flown by the
# autopilot with an invincible craft, plays all seven stages and ends with
# AllClear, which its summary line says. The pilot is not the player: the
# run leaves no records behind.
#   whole_game.sh KORVANE DIFFICULTY [FRAME_LIMIT]
# The frame limit only stops a run that would never end (a stage whose boss
# never comes or never falls); the summary line then names the stage it
# stopped in.
set -u
exe="$(readlink -f "$1")"  # the data link below must not depend on the caller's folder
difficulty="$2"
limit="${3:-150000}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
# A different set of weapons on each level.
loadout="$difficulty$(( (difficulty + 1) % 4 ))$(( (difficulty + 2) % 4 ))"
start=$(date +%s)
out=$("$exe" --headless --root "$root" --normal --difficulty "$difficulty" --loadout "$loadout" --autopilot --invincible \
  --frames "$limit" 2>&1)
status=$?
echo "difficulty $difficulty, $(( $(date +%s) - start )) s: $out"
[ "$status" -eq 0 ] || { echo "the program failed with status $status"; exit 1; }
summary=$(printf '%s\n' "$out" | grep '^frames ' | tail -1)
case "$summary" in
  *" stage 7 end AllClear "*) ;;
  *) echo "the run did not clear the game"; exit 1 ;;
esac
records=$(cd "$root/option" 2>/dev/null && ls score*.dat start*.dat clear*.dat 2>/dev/null | tr '\n' ' ')
[ -z "$records" ] || { echo "the pilot's run left records: $records"; exit 1; }
