#!/usr/bin/env bash
# The soak: 226000 frames of play in one process, drawn, sampling resident
# memory; fails when memory keeps growing after the first round through the
# stages. Frames before a stage's 150th and the stage-clear freeze take no
# replay byte, so 216000 frames only reach byte ~209000: 226000 take the
# recording past the buffer's 215963 frame bytes and its end rule.
#   bench/soak.sh [build folder] [frames]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
frames="${2:-226000}"
start=$(date +%s)
"$build/korvane_soak" "$frames" 6000
echo "soak: $frames frames in $(( $(date +%s) - start )) s"
