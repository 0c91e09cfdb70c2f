#!/usr/bin/env bash
# The soak: at least 226000 frames of play in one process, drawn, and on until
# the recording has run past the replay buffer's 215963 frame bytes and its end
# rule (frames before a stage's 150th and the stage-clear freezes take no
# byte, so 216000 frames are not enough). Samples resident memory; fails when
# memory keeps growing after the first round through the stages, or when the
# recording never reached the buffer's end.
#   bench/soak.sh [build folder] [frames]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
frames="${2:-226000}"
start=$(date +%s)
"$build/korvane_soak" "$frames" 6000
echo "soak: $(( $(date +%s) - start )) s"
