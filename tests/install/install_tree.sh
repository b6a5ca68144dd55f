#!/usr/bin/env bash
# `cmake --install` into a staging folder under a prefix of its own: every
# file in its place, the menu entry and the software-centre entry valid, and
# the installed game runs from there.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=/opt/sector-one-test
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
root=$stage$prefix
id=org.sectorone.SectorOne

for file in games/sector-one share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man6/sector-one.6.gz share/man/ru/man6/sector-one.6.gz share/doc/sector-one/copyright share/doc/sector-one/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
[ -x "$root/games/sector-one" ] || fail "the game is not executable"
for side in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -f "$icon" ] || fail "no ${side} px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "the ${side} px icon is $(identify -format '%wx%h' "$icon")"
done
# Nothing outside the prefix, nothing of the build folder named inside.
[ "$(find "$stage" -mindepth 1 -maxdepth 1)" = "$stage${prefix%/*}" ] || fail "files outside the prefix"
! grep -rIl -- "$build" "$root" >/dev/null || fail "the build folder is named in $(grep -rIl -- "$build" "$root")"

# The validators: no error and no warning (their notes and hints are fine).
desktop-file-validate "$root/share/applications/$id.desktop" >"$stage/desktop.txt" 2>&1 ||
    fail "desktop-file-validate: $(cat "$stage/desktop.txt")"
! grep -E "error|warning" "$stage/desktop.txt" || fail "desktop-file-validate: $(cat "$stage/desktop.txt")"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$stage/appstream.txt" 2>&1 ||
    fail "appstreamcli: $(cat "$stage/appstream.txt")"
! grep -E "^[EW]:" "$stage/appstream.txt" || fail "appstreamcli: $(cat "$stage/appstream.txt")"
# The entries agree on the game's id, executable and icon.
grep -qx "Exec=sector-one" "$root/share/applications/$id.desktop" || fail "the menu entry does not start sector-one"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "the menu entry names another icon"
grep -qx "Exec=sector-one --continue" "$root/share/applications/$id.desktop" || fail "the menu entry cannot resume the last game"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the software-centre entry names another menu entry"
for page in man6 ru/man6; do
    zcat "$root/share/man/$page/sector-one.6.gz" | grep -q '^\.TH SECTOR-ONE 6' || fail "the $page manual page is not in section 6"
done
zcat "$root/share/man/ru/man6/sector-one.6.gz" | grep -q '^\.SH ОПИСАНИЕ' || fail "the Russian manual page is not in Russian"

# The installed game runs from where it was put.
"$root/games/sector-one" --version | grep -q "^sector-one [0-9]" || fail "the installed game does not run"
echo "install tree: passed"
