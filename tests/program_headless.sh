#!/usr/bin/env bash
# The program runs headless for a number of frames and ends cleanly.
set -u
exe="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
ln -s "$(dirname "$exe")/data" "$root/data"
"$exe" --headless --root "$root" --frames 300
code=$?
if [ $code -ne 0 ]; then echo "exit code $code"; exit 1; fi
# An unknown option is refused with a usage text and a non-zero exit.
if "$exe" --no-such-option >/dev/null 2>&1; then echo "unknown option accepted"; exit 1; fi
echo ok
