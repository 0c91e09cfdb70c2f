#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# an optimised build, and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Then builds the fuzz targets and runs every seed and regression case through
# its target once (no random fuzzing: scripts/fuzz.sh does that); then, once,
# the browser build (build-web/) in a headless Chromium against the optimised build.
# Needs no display: the window tests run under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh" web-test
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
echo "=== the browser build ==="
"$here/scripts/web.sh" --build-only
echo "=== browser tests ==="
/usr/bin/python3 "$here/tests/web/browser_test.py" "$here/build-web" "$here/build"
echo "All tests passed in both builds, every fuzz corpus ran clean, and the browser tests passed."
