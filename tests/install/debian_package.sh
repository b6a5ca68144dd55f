#!/usr/bin/env bash
# `cpack -G DEB` from the build makes a package that lintian accepts, in
# section games, with its libraries found from the executable.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.txt" 2>&1 || fail "cpack: $(cat "$out/cpack.txt")"
deb=$(ls "$out"/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = "sector-one" ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core fonts-liberation \
    qt6-translations-l10n; do
    [[ ", $depends," == *", $lib"[\ ,]* ]] || fail "no dependency on $lib: $depends"
done
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/games/sector-one$' <<<"$contents" || fail "the game is not in /usr/games"
grep -q ' \./usr/share/applications/org.sectorone.SectorOne.desktop$' <<<"$contents" || fail "no menu entry"
grep -q ' \./usr/share/man/ru/man6/sector-one.6.gz$' <<<"$contents" || fail "no Russian manual page"

lintian --fail-on error --no-tag-display-limit "$deb" >"$out/lintian.txt" 2>&1 || fail "lintian: $(cat "$out/lintian.txt")"
! grep -q "^E:" "$out/lintian.txt" || fail "lintian: $(cat "$out/lintian.txt")"
echo "debian package: passed ($(grep -c '^W:' "$out/lintian.txt" || true) lintian warnings)"
