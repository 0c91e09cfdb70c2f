#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# an optimised build, and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Then builds the fuzz targets and runs every seed and regression case through
# its target once (no random fuzzing: scripts/fuzz.sh does that).
# Needs no display: the window tests run under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
jobs="$(nproc 2>/dev/null || echo 2)"

for flavour in release sanitize; do
  echo "=== $flavour build ==="
  "$here/scripts/build.sh" "$flavour"
  dir="$here/build"; [ "$flavour" = sanitize ] && dir="$here/build-sanitize"
  echo "=== $flavour tests ==="
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
echo "=== fuzz build ==="
"$here/scripts/build.sh" fuzz
echo "=== fuzz corpora, each input once ==="
ctest --test-dir "$here/build-fuzz" --output-on-failure -j "$jobs"
echo "All tests passed in both builds, and every fuzz corpus ran clean."
