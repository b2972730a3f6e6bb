#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs of it: the
# program, its sound cues where it looks for them, a valid desktop entry and AppStream file,
# and the icons in the hicolor theme.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/verorez" ] || fail "bin/verorez is missing"
for cue in mcitest.wav ding2.wav logoff2.wav; do
    [ -s "$prefix/share/verorez/$cue" ] || fail "share/verorez/$cue is missing"
done
for size in 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/verorez.png" ] ||
        fail "the ${size}px icon is missing"
done
desktop=$(find "$prefix/share/applications" -name '*.desktop')
[ -n "$desktop" ] || fail "no desktop entry"
grep -qx 'Name=Verorez' "$desktop" || fail "desktop entry without Name=Verorez"
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "desktop entry without the game categories"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >/dev/null ||
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml
echo "installed tree is complete and valid"
