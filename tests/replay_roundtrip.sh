#!/usr/bin/env bash
# A normal run flown by the autopilot is recorded, then played back in a new
# process: the checksums at every check point and the summary line agree.
set -u
exe="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
common=(--headless --root "$root" --frames 3000 --checksum-every 100)
"$exe" "${common[@]}" --normal --difficulty 0 --loadout 123 --autopilot --record "$root/run.rpy" > "$root/recorded.txt" || exit 1
"$exe" "${common[@]}" --play-replay "$root/run.rpy" --difficulty 0 > "$root/played.txt" || exit 1
lines=$(wc -l < "$root/recorded.txt")
if [ "$lines" -ne 31 ]; then echo "expected 30 checksums and a summary, got $lines lines"; cat "$root/recorded.txt"; exit 1; fi
if ! diff "$root/recorded.txt" "$root/played.txt"; then echo "the playback parted from the recording"; exit 1; fi
tail -1 "$root/played.txt"
