#!/usr/bin/env bash
# Installs what is missing, builds KORVANE and starts it.
# Any arguments are passed to the game (try --help).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh" release
exec "$here/build/korvane" "$@"
