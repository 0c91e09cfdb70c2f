#!/usr/bin/env bash
# The sanitizer build and the optimised build come to the same game: a run
# recorded by the optimised build and played back by both gives the same
# checksums every 100 frames and the same summary line. Undefined behaviour
# or a read of memory never written would part them, though every whole-game
# run still ended in AllClear.
#   builds_agree.sh SANITIZED_KORVANE RELEASE_KORVANE SOURCE_DIR [FRAMES]
# Exits 77 (skipped) when the optimised build has not been made, or is older
# than the game's source (src/), so that the two could not be the same game.
# scripts/test.sh builds and tests the optimised build first, so there it
# always runs.
set -u
san="$(readlink -f "$1")"
rel="$2"
src="$3"
frames="${4:-12000}"
if [ ! -x "$rel" ]; then
  echo "no optimised build at $rel: nothing to agree with"
  exit 77
fi
rel="$(readlink -f "$rel")"
newer="$(find "$src/src" -newer "$rel" -type f -print -quit)"
if [ -n "$newer" ]; then
  echo "the optimised build at $rel is older than $newer: build it again first"
  exit 77
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/release" "$root/sanitized"
ln -s "$(dirname "$rel")/data" "$root/release/data"
ln -s "$(dirname "$san")/data" "$root/sanitized/data"
common=(--headless --frames "$frames" --checksum-every 100 --difficulty 2)
"$rel" "${common[@]}" --root "$root/release" --normal --loadout 231 --autopilot --record "$root/run.rpy" \
  > "$root/recorded.txt" || { echo "the optimised build could not record the run"; exit 1; }
"$rel" "${common[@]}" --root "$root/release" --play-replay "$root/run.rpy" > "$root/release.txt" ||
  { echo "the optimised build could not play the run back"; exit 1; }
start=$(date +%s)
"$san" "${common[@]}" --root "$root/sanitized" --play-replay "$root/run.rpy" > "$root/sanitized.txt" ||
  { echo "the sanitizer build failed playing the run"; exit 1; }
checks=$(grep -c '^frame ' "$root/release.txt")
if [ "$checks" -lt 10 ]; then
  echo "too few check points:"; cat "$root/release.txt"; exit 1
fi
if ! diff "$root/release.txt" "$root/sanitized.txt"; then
  echo "the two builds parted (lines marked < are the optimised build's)"
  exit 1
fi
echo "$checks check points agree ($(( $(date +%s) - start )) s under the sanitizers): $(tail -1 "$root/release.txt")"
