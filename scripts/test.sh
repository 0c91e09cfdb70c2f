#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# an optimised build, and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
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
echo "All tests passed in both builds."
