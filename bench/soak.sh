#!/usr/bin/env bash
# The soak: 216000 frames of play in one process (past the replay buffer's
# 215963 frame bytes), drawn, sampling resident memory; fails when memory
# keeps growing after the first round through the stages.
#   bench/soak.sh [build folder] [frames]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
frames="${2:-216000}"
start=$(date +%s)
"$build/korvane_soak" "$frames" 6000
echo "soak: $frames frames in $(( $(date +%s) - start )) s"
