#!/usr/bin/env bash
# The game as a player gets it: installed by `cmake --install` into a
# temporary prefix, and unpacked from the Debian package of scripts/package.sh.
# Each copy runs headless from a working folder of its own with a home of its
# own: it plays, shows exactly what the build's own program shows (so it
# found its pictures and its demonstration replay), writes only under the
# home's .local/share/korvane/ (or $XDG_DATA_HOME/korvane/), and nothing into
# its prefix or the working folder. The desktop entry and the AppStream
# metadata validate, the entry's command starts the game, and the manual page
# renders and lists every option of --help.
#   installed.sh BUILD_DIR SOURCE_DIR
set -u
build="$1"
src="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
checked=0  # failures when the last group of checks ended
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
# Ends a group of checks: "ok" when none of them failed.
pass() {
  [ "$failures" -eq "$checked" ] && echo "ok: $1"
  checked=$failures
  return 0
}

# Idle on the title after skipping the opening demo: the title plays the
# demonstration replay, shot every 400 frames (title, then the replay).
printf '3 Z down\n4 Z up\n' > "$tmp/skip.txt"
title_run=(--headless --input-script "$tmp/skip.txt" --frames 1600 --screenshot-every 400)

# What the build's own program shows, from a root of its own.
ref="$tmp/reference"
mkdir -p "$ref/option" "$ref/shots"
ln -s "$build/data" "$ref/data"
cp "$build/option/mihon.rpy" "$ref/option/"
timeout 120 "$build/korvane" --root "$ref" "${title_run[@]}" --screenshot-dir "$ref/shots" >/dev/null \
  || fail "the build's own program did not run"

# A listing of everything under a folder, with sizes and change times.
listing() { find "$1" -printf '%P %y %s %C@ %T@\n' | sort; }

# check_copy NAME PROGRAM PREFIX: runs an installed program as a player
# would and checks what it reads and where it writes.
check_copy() {
  local name="$1" program="$2" prefix="$3"
  local home="$tmp/$name-home" work="$tmp/$name-work" shots="$tmp/$name-shots"
  mkdir -p "$home" "$work" "$shots"
  listing "$prefix" > "$tmp/$name-prefix-before"
  local saves="$home/.local/share/korvane"

  # Its title and demonstration replay, frame for frame the build's.
  (cd "$work" && env -u XDG_DATA_HOME HOME="$home" timeout 120 "$program" "${title_run[@]}" \
    --screenshot-dir "$shots" >/dev/null) || fail "$name: the title run failed"
  local n=0 f
  for f in "$ref/shots"/*.png; do
    n=$((n + 1))
    cmp -s "$f" "$shots/$(basename "$f")" || fail "$name: $(basename "$f") differs from the build's own"
  done
  [ "$n" -eq 4 ] || fail "$name: the reference run wrote $n screenshots, not 4"
  pass "$name: title and demonstration replay as in the build ($n screenshots)"

  # A run of play; the frames it is asked to shoot go with the player's screenshots.
  local summary
  summary="$(cd "$work" && env -u XDG_DATA_HOME HOME="$home" timeout 120 "$program" --headless --normal \
    --autopilot --frames 1500 --screenshot-every 1500)" || fail "$name: the normal run failed"
  case "$summary" in
    frames\ 1500\ stage\ 1\ *) pass "$name: plays ($summary)" ;;
    *) fail "$name: no summary line of 1500 frames: $summary" ;;
  esac
  [ -f "$saves/screenshots/frame_0001500.png" ] || fail "$name: the run's screenshot is not in $saves/screenshots/"
  [ -f "$saves/option/confKey0.dat" ] || fail "$name: the bindings were not written to $saves/option/"

  # Nowhere else.
  local stray
  stray="$(cd "$home" && find . -mindepth 1 ! -path ./.local ! -path ./.local/share ! -path './.local/share/korvane' \
    ! -path './.local/share/korvane/*')"
  [ -z "$stray" ] || fail "$name: wrote outside .local/share/korvane/ of its home: $stray"
  [ -z "$(ls -A "$work")" ] || fail "$name: wrote into the working folder: $(ls -A "$work")"
  listing "$prefix" > "$tmp/$name-prefix-after"
  cmp -s "$tmp/$name-prefix-before" "$tmp/$name-prefix-after" \
    || fail "$name: changed its prefix: $(diff "$tmp/$name-prefix-before" "$tmp/$name-prefix-after" | head -5)"
  pass "$name: wrote only under \$HOME/.local/share/korvane/ ($(cd "$saves" && find . -type f | wc -l) files)"

  # XDG_DATA_HOME, when set, is the user's data folder.
  local xdg="$tmp/$name-xdg" home2="$tmp/$name-home2"
  mkdir -p "$xdg" "$home2"
  (cd "$work" && XDG_DATA_HOME="$xdg" HOME="$home2" timeout 60 "$program" --headless --frames 100 >/dev/null) \
    || fail "$name: the run with XDG_DATA_HOME failed"
  [ -f "$xdg/korvane/option/confKey0.dat" ] || fail "$name: nothing written to \$XDG_DATA_HOME/korvane/"
  [ -z "$(ls -A "$home2")" ] || fail "$name: wrote into the home although XDG_DATA_HOME was set"
  [ -z "$(ls -A "$work")" ] || fail "$name: wrote into the working folder with XDG_DATA_HOME set"
  pass "$name: with XDG_DATA_HOME, writes only under \$XDG_DATA_HOME/korvane/"
}

# ---------------------------------------------------------------- cmake --install
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
program="$prefix/games/korvane"
files="$prefix/share/games/korvane"
[ -x "$program" ] || fail "no program at games/korvane"
diff <(cd "$build/data" && ls) <(cd "$files/data" && ls) >/dev/null || fail "share/games/korvane/data/ is not the build's data/"
cmp -s "$build/option/mihon.rpy" "$files/option/mihon.rpy" || fail "the demonstration replay was not installed"
[ "$(ls -A "$files/option")" = "mihon.rpy" ] || fail "option/ holds more than the demonstration replay: $(ls -A "$files/option")"
for size in 48 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/korvane.png" | grep -q "PNG image data, $size x $size" \
    || fail "no $size px icon"
done
desktop="$(ls "$prefix"/share/applications/*.desktop)"
metainfo="$(ls "$prefix"/share/metainfo/*.metainfo.xml)"
man_page="$prefix/share/man/man6/korvane.6"
[ -f "$man_page" ] || fail "no manual page"
[ -f "$prefix/share/doc/korvane/LICENSE" ] || fail "no LICENSE"
pass "installed files in place"

check_copy prefix "$program" "$prefix"

# ---------------------------------------------------------------- desktop files and manual
desktop-file-validate "$desktop" && pass "desktop-file-validate" || fail "desktop-file-validate: $desktop"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.txt" 2>&1 && pass "appstreamcli validate --no-net" \
  || fail "appstreamcli validate: $(cat "$tmp/appstream.txt")"
[ "$(basename "$desktop" .desktop)" = "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")" ] \
  || fail "the desktop entry is not named by the metadata's id"
grep -q "<release version=\"$("$program" --version | sed -n '1s/^korvane //p')\"" "$metainfo" \
  || fail "the metadata's release is not the program's version"

# The entry's command, as a menu would run it (its one word is the program's path).
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ "$exec_line" = "$program" ] || fail "Exec is \"$exec_line\", not the installed program"
home="$tmp/desktop-home"
mkdir -p "$home"
(cd "$tmp" && HOME="$home" timeout 60 $exec_line --headless --frames 60 >/dev/null) \
  && pass "the desktop entry's command starts the game" || fail "the desktop entry's command failed"

# The manual page renders without a complaint from groff, and lists every
# option --help lists (it is made from --help; this catches a page that
# help2man could not read).
manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>"$tmp/man-warnings.txt")" \
  || fail "man -l failed"
[ -s "$tmp/man-warnings.txt" ] && fail "man -l warned: $(head -3 "$tmp/man-warnings.txt")"
missing=""
for option in $("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$manual" || missing="$missing $option"
done
[ -z "$missing" ] || fail "the manual page lacks$missing"
for section in OPTIONS KEYS FILES "EXIT STATUS"; do
  grep -q "^$section" <<<"$manual" || fail "the manual page has no $section section"
done
pass "man -l renders the manual page with every option"

# ---------------------------------------------------------------- the Debian package
mkdir "$tmp/deb"
if "$src/scripts/package.sh" "$build" "$tmp/deb" >"$tmp/package.txt" 2>&1; then
  pass "package.sh (lintian: no errors)"
else
  fail "package.sh: $(tail -20 "$tmp/package.txt")"
fi
deb="$(ls "$tmp"/deb/korvane_*.deb 2>/dev/null)"
case "$(basename "${deb:-none}")" in
  "korvane_$("$program" --version | sed -n '1s/^korvane //p')_$(dpkg --print-architecture).deb") ;;
  *) fail "the package is not named korvane_VERSION_ARCH.deb: ${deb:-none}" ;;
esac
# The libraries the program links to directly; libvorbis and libogg come
# with libvorbisfile, whose package depends on them.
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2 libvorbisfile libpng libstdc++ libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
vorbisfile_depends="$(dpkg-query -W -f='${Depends}' "$(grep -o 'libvorbisfile[0-9]*' <<<"$depends")")"
for lib in libvorbis0a libogg0; do
  grep -q "$lib" <<<"$vorbisfile_depends" || fail "$lib comes with neither the package nor libvorbisfile"
done
pass "Depends: $depends"
unpacked="$tmp/unpacked"
dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb -x failed"
[ -f "$unpacked/usr/share/doc/korvane/copyright" ] || fail "the package has no copyright file"
check_copy package "$unpacked/usr/games/korvane" "$unpacked"

[ "$failures" -eq 0 ] && echo "installed: all checks passed"
exit "$failures"
