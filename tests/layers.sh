#!/usr/bin/env bash
# Checks that no source file includes from a layer above its own. From the
# bottom: platform, core, play, enemies and bosses (one level), frontend, app.
# A lower layer reaches a higher one only through core/seams.h.
set -euo pipefail
src="$(cd "$(dirname "$0")/../src" && pwd)"
level() {
  case "$1" in
    platform) echo 0 ;; core) echo 1 ;; play) echo 2 ;;
    enemies|bosses) echo 3 ;; frontend) echo 4 ;; app) echo 5 ;;
    *) echo 99 ;;
  esac
}
bad=0
while IFS= read -r line; do
  file="${line%%:*}"
  folder="${file#$src/}"; folder="${folder%%/*}"
  target="$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")"
  if [ "$(level "$target")" -gt "$(level "$folder")" ]; then
    echo "upward include: ${line#$src/}"
    bad=1
  fi
done < <(grep -rn '#include "[a-z_]*/' "$src" --include='*.cpp' --include='*.h')
[ "$bad" -eq 0 ] && echo "layers: no upward includes"
exit "$bad"
