#!/usr/bin/env bash
# Configures and builds one flavour of KORVANE.
#   scripts/build.sh [release|sanitize|fuzz]   (default: release)
# The release flavour builds into build/, the sanitizer flavour into
# build-sanitize/, the fuzz targets (clang, libFuzzer) into build-fuzz/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
jobs="$(nproc 2>/dev/null || echo 2)"

case "$flavour" in
  release)  dir="$here/build";          extra=(-DKORVANE_SANITIZE=OFF) ;;
  sanitize) dir="$here/build-sanitize"; extra=(-DKORVANE_SANITIZE=ON) ;;
  fuzz)     dir="$here/build-fuzz";     extra=(-DKORVANE_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac

cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
