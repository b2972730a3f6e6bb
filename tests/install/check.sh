#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs of it: the
# program, its sound cues and sound module where it looks for them, a valid desktop entry and
# AppStream file, and the icons in the hicolor theme.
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
# The sound module, where the program looks for it.
module=$(find "$prefix" -name verorez-sound.so)
[ -n "$module" ] || fail "the sound module verorez-sound.so is missing"

# No run-time search path: an empty entry would have the loader take libraries from the
# working directory.
for elf in "$build/verorez" "$build/verorez-sound.so" "$prefix/bin/verorez" "$module"; do
    if readelf -d "$elf" | grep -qE '\((RUNPATH|RPATH)\)'; then
        fail "$elf has a run-time search path: $(readelf -d "$elf" | grep -E 'RUNPATH|RPATH')"
    fi
done

# Each program, the built and the installed, loads its own sound module once its first window
# is up, and not one lying in the working directory.
loads_module() { # executable module
    local cwd pid found=
    cwd=$(mktemp -d)
    : >"$cwd/verorez-sound.so"
    (cd "$cwd" && exec env QT_QPA_PLATFORM=offscreen "$1" >"$cwd/out" 2>&1) &
    pid=$!
    for _ in $(seq 100); do
        if grep -qF "$(realpath "$2")" "/proc/$pid/maps" 2>/dev/null; then
            found=1
            break
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$found" ] || fail "$1 did not load $2: $(cat "$cwd/out")"
    ! grep -q 'sound module' "$cwd/out" || fail "$1: $(cat "$cwd/out")"
    rm -rf "$cwd"
}
loads_module "$build/verorez" "$build/verorez-sound.so"
loads_module "$prefix/bin/verorez" "$module"

echo "installed tree is complete and valid"
