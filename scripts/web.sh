#!/usr/bin/env bash
# Builds KORVANE for the browser into build-web/ and serves that folder.
#   scripts/web.sh [--port N] [--build-only]
# The page is build-web/index.html, with the program (korvane.js,
# korvane.wasm) and its data (korvane.data) beside it; open
# http://localhost:8000/ (or the port given). Options for the game go after
# '#' in the address, words joined by '+': index.html#--stage+3
# The data is made by the desktop build's own tools (build/), as for the
# desktop game; the program is compiled with Debian's Emscripten.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
port=8000
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --build-only) serve=0; shift ;;
    *) echo "usage: scripts/web.sh [--port N] [--build-only]" >&2; exit 2 ;;
  esac
done

"$here/scripts/setup.sh" web
jobs="$(nproc 2>/dev/null || echo 2)"
# Emscripten's JavaScript tools need Debian's node modules, which a node
# not from Debian does not look in (Debian's finds them either way).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

echo "=== the data, by the desktop build's tools (build/) ==="
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=OFF >/dev/null
cmake --build "$here/build" -j "$jobs" --target korvane_assets korvane_demo_replay

echo "=== the program, for the browser (build-web/) ==="
emcmake cmake -S "$here" -B "$here/build-web" -DCMAKE_BUILD_TYPE=Release \
  -DKORVANE_NATIVE_BUILD="$here/build" >/dev/null
cmake --build "$here/build-web" -j "$jobs"
echo "The page: $here/build-web/index.html"

if [ "$serve" = 1 ]; then
  echo "Serving build-web/ on http://localhost:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --directory "$here/build-web"
fi
