#!/usr/bin/env bash
# Builds the Debian package of KORVANE.
#   scripts/package.sh                     builds the release flavour into build/, then
#                                          writes build/korvane_VERSION_ARCH.deb
#   scripts/package.sh BUILD_DIR OUT_DIR   packs an already built folder into OUT_DIR
# The package holds what `cmake --install` puts under the prefix /usr, staged
# in a temporary folder, completed with Debian's own files (copyright,
# changelog, control with the libraries dpkg-shlibdeps finds) and packed by
# dpkg-deb. lintian then checks it: any error fails the script.
# KORVANE_MAINTAINER, when set, names the package's maintainer.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -eq 0 ]; then
  "$here/scripts/setup.sh"
  "$here/scripts/build.sh" release
  build="$here/build"
  out="$build"
elif [ $# -eq 2 ]; then
  build="$(cd "$1" && pwd)"
  out="$(cd "$2" && pwd)"
else
  echo "usage: scripts/package.sh [BUILD_DIR OUT_DIR]" >&2
  exit 2
fi

# KORVANE_VERSION, KORVANE_RELEASE_DATE, KORVANE_INSTALL_PROGRAM_DIR: from the build.
. "$build/package.env"
maintainer="${KORVANE_MAINTAINER:-The KORVANE developers <korvane@example.org>}"
arch="$(dpkg --print-architecture)"
deb="$out/korvane_${KORVANE_VERSION}_${arch}.deb"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
# Laid out as a source package's build would have it: dpkg-shlibdeps looks
# for the files of package korvane in debian/korvane/.
root="$stage/debian/korvane"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
program="usr/$KORVANE_INSTALL_PROGRAM_DIR/korvane"
doc="$root/usr/share/doc/korvane"

# As Debian ships programs: without the symbol tables and the compiler's notes.
strip --remove-section=.comment --remove-section=.note "$root/$program"
# Manual pages and changelogs are compressed, with no time stamp in the gzip header.
gzip -9n "$root/usr/share/man/man6/korvane.6"

# The licence goes into Debian's copyright file (machine-readable form).
rm "$doc/LICENSE"
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: KORVANE"
  echo "Comment: The pictures, sound effects, music, icon and demonstration replay are"
  echo " generated from the game's source by its own tools when it is built, and are"
  echo " under the same licence."
  echo
  echo "Files: *"
  echo "Copyright: 2026 the KORVANE developers"
  echo "License: Expat"
  sed -n '/^Permission/,$p' "$here/LICENSE" | sed -e 's/^$/./' -e 's/^/ /'
} > "$doc/copyright"

# A native package's changelog: one entry for this version, on its release day.
{
  echo "korvane ($KORVANE_VERSION) unstable; urgency=medium"
  echo
  echo "  * Release $KORVANE_VERSION."
  echo
  echo " -- $maintainer  $(LC_ALL=C date -u -R -d "$KORVANE_RELEASE_DATE")"
} | gzip -9n > "$doc/changelog.gz"

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/$program"

# The shared libraries the program needs, as Debian's tools name them;
# dpkg-shlibdeps wants a source package's control file too, and finds the
# package's root by its DEBIAN folder.
mkdir "$root/DEBIAN"
printf 'Source: korvane\n\nPackage: korvane\nArchitecture: any\n' > "$stage/debian/control"
depends="$(cd "$stage" && dpkg-shlibdeps -O "debian/korvane/$program" | sed -n 's/^shlibs:Depends=//p')"
if [ -z "$depends" ]; then
  echo "package.sh: dpkg-shlibdeps found no libraries for $program" >&2
  exit 1
fi

(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
cat > "$root/DEBIAN/control" <<EOF
Package: korvane
Version: $KORVANE_VERSION
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk "$root/usr" | cut -f1)
Depends: $depends
Section: games
Priority: optional
Description: horizontally scrolling shoot-'em-up with a robot fighter
 Fly a robot fighter from left to right through seven stages of enemy
 waves, armoured set pieces and bosses. Choose a level (easy, normal, hard
 or insane) and three weapons: a main weapon, a sub weapon and a charge
 weapon released when its gauge is full.
 .
 Power items, extra lives, stage-clear bonuses and a rank that hardens the
 enemy fire shape every run. Every normal run is recorded as a replay that
 plays back exactly, and emblems mark the clears. Plays with the keyboard
 or a gamepad, in a window or full screen.
EOF
chmod 0644 "$root/DEBIAN/md5sums" "$root/DEBIAN/control"

mkdir -p "$out"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "package.sh: wrote $deb ($(du -k "$deb" | cut -f1) KiB)"

# lintian exits non-zero on any error; warnings and notes are printed and left.
lintian --display-info --tag-display-limit 0 "$deb"
echo "package.sh: lintian found no errors"
