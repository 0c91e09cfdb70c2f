#!/usr/bin/env bash
# The real SDL back end under Xvfb: the window opens, frames run, and closing
# the window (or the frame limit) ends the program with exit code 0.
set -u
exe="$1"
if ! command -v xvfb-run >/dev/null; then echo "xvfb-run missing"; exit 1; fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 800x600x24" "$exe" --windowed --root "$root" --frames 60
code=$?
if [ $code -ne 0 ]; then echo "exit code $code"; exit 1; fi
echo ok
