#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the tracked files (with their uncommitted changes)
# in OUTDIR, lints it, unpacks it and checks that the program in /usr/games finds its sound
# module and cues, leaves the fonts to Debian's packages and keeps its menu entry's promises.
# Nothing is installed on the machine and nothing is written beside the clone.
#   tests/package/check.sh OUTDIR        (tools/dev test uses build/package)
set -euo pipefail
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=../install/lib.sh
. "$source/tests/install/lib.sh"
out=${1:?usage: tests/package/check.sh OUTDIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
case "$out/" in
"$source"/build*/* | /tmp/* | "${TMPDIR:-/tmp}"/*) ;;
"$source"/*) fail "$out lies in the source tree; give a directory under build/ or outside" ;;
esac
started=$(date +%s)

# The tracked files as they are in the work tree, uncommitted changes included; nothing else
# of the clone (no build directory, no Hiscore.dat).
rm -rf "$out/src" "$out/root" "$out/lintian-tmp" "$out"/verorez_* "$out"/verorez-dbgsym_*
mkdir -p "$out/src"
(cd "$source" && git ls-files -z | while IFS= read -r -d '' f; do
    if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
done | tar --null -T - -c) | tar -x -C "$out/src"
[ -x "$out/src/debian/rules" ] || fail "no debian/rules in the copy of the tracked files"

# Built as Debian's builders would, but on at most two cores, and through ccache when the
# machine has it.
launcher=()
command -v ccache >/dev/null && launcher=(CMAKE_CXX_COMPILER_LAUNCHER=ccache)
if ! (cd "$out/src" && env "${launcher[@]}" DEB_BUILD_OPTIONS="parallel=2 ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log" >&2
    fail "dpkg-buildpackage failed (the whole log: $out/build.log)"
fi
built=$(date +%s)
deb=$(ls "$out"/verorez_*.deb)
changes=$(ls "$out"/verorez_*.changes)

# Lintian: no error and no warning; information tags are shown. Its scratch files go to the
# output directory, since it leaves some behind.
mkdir -p "$out/lintian-tmp"
TMPDIR=$out/lintian-tmp lintian --fail-on error,warning --display-info --tag-display-limit 0 \
    "$changes" || fail "lintian finds errors or warnings in $changes"
rm -rf "$out/lintian-tmp"
linted=$(date +%s)

depends=$(dpkg-deb -f "$deb" Depends)
# The bundled fonts' packages, and DejaVu Sans, which Qt draws the Cyrillic of Russian in.
for font in fonts-cabinsketch fonts-comic-neue fonts-inter fonts-lobstertwo fonts-dejavu-core; do
    grep -qw "$font" <<<"$depends" || fail "the package does not depend on $font: $depends"
done

root=$out/root
dpkg-deb -x "$deb" "$root"
exe=$root/usr/games/verorez
[ -x "$exe" ] || fail "the package has no /usr/games/verorez"
module=$(find "$root/usr/lib" -name verorez-sound.so)
[ -n "$module" ] || fail "the package has no verorez-sound.so"
case "$module" in
"$root"/usr/lib/*/verorez/verorez-sound.so) ;;
*) fail "the sound module is not in a private library directory: ${module#"$root"}" ;;
esac
check_no_runpath "$exe" "$module"
check_fonts "$exe" "$source/assets/fonts" no
[ ! -e "$root/usr/share/doc/verorez/OFL.txt" ] || fail "OFL.txt is installed, but no font is built in"
[ -s "$root/usr/share/doc/verorez/CREDITS" ] || fail "the package has no CREDITS"
check_icons "$root/usr/share/icons/hicolor"
check_manpage "$root/usr/share/man/man6/verorez.6.gz"
check_own_files "$exe" "$module" "$root/usr/share/verorez"
check_desktop_entry "$root/usr/share/applications/org.verorez.verorez.desktop" "$root/usr/games" \
    "$out/artifacts"

echo "package: $(basename "$deb") built in $((built - started)) s, linted in" \
    "$((linted - built)) s, checked in $(($(date +%s) - linted)) s"
