#!/usr/bin/env bash
# Installs the Debian packages KORVANE needs to build, test, run and package
# (help2man makes the manual page; the validators and lintian check what is
# installed; clang 14 with its runtime libraries builds the fuzz targets).
# Does nothing when everything is already present; uses sudo when not root.
#   scripts/setup.sh          the desktop game's needs
#   scripts/setup.sh web      ...and the browser build's (Emscripten, stb_vorbis)
#   scripts/setup.sh web-test ...and the browser tests' (Chromium, its driver, Selenium)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libogg-dev libvorbis-dev libpng-dev
  libcairo2-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool sox
  help2man desktop-file-utils appstream lintian man-db file dpkg-dev
  clang libclang-rt-14-dev xxd
)
case "${1:-}" in
  web) packages+=(emscripten libstb-dev) ;;
  web-test) packages+=(emscripten libstb-dev chromium chromium-driver python3-selenium) ;;
  "") ;;
  *) echo "setup.sh: unknown set of packages: $1" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q || true
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
