#!/usr/bin/env bash
# Runs a fuzz target once over every file of the given corpus folders (seeds
# and regression cases), nothing random: each input once, in name order.
#   replay_corpus.sh FUZZ_TARGET FOLDER...
set -euo pipefail
target="$1"; shift
files=()
for folder in "$@"; do
  [ -d "$folder" ] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$folder" -type f ! -name '.*' -print0 | sort -z)
done
if [ ${#files[@]} -eq 0 ]; then
  echo "no inputs for $(basename "$target")" >&2
  exit 1
fi
echo "$(basename "$target"): ${#files[@]} inputs"
# Files given by name are each run once; a report makes the target exit non-zero.
exec "$target" -rss_limit_mb=2560 -timeout=60 "${files[@]}"
