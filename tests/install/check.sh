#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop needs of it: the
# program, its sound cues and sound module where it looks for them, a valid desktop entry and
# AppStream file whose promises the running program keeps, the icons in the hicolor theme, the
# manual page, and the licence texts.
set -euo pipefail
build=$1
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=lib.sh
. "$source/tests/install/lib.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/verorez" ] || fail "bin/verorez is missing"
for cue in mcitest.wav ding2.wav logoff2.wav; do
    [ -s "$prefix/share/verorez/$cue" ] || fail "share/verorez/$cue is missing"
done
check_icons "$prefix/share/icons/hicolor"
check_manpage "$prefix/share/man/man6/verorez.6"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >/dev/null ||
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix"/share/metainfo/*.xml ||
    fail "the AppStream file does not name the licence GPL-3.0-or-later"
# The catalogues where the program looks for them, and the menu entry's and AppStream file's
# texts translated.
[ -s "$prefix/share/verorez/translations/verorez_en.qm" ] ||
    fail "share/verorez/translations/verorez_en.qm (English plurals) is missing"
for language in de es fr it ru; do
    [ -s "$prefix/share/verorez/translations/verorez_$language.qm" ] ||
        fail "share/verorez/translations/verorez_$language.qm is missing"
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$prefix/share/applications/org.verorez.verorez.desktop" ||
            fail "the desktop entry has no $key[$language]"
    done
    metainfo=$(echo "$prefix"/share/metainfo/*.xml)
    for element in summary p keyword; do
        count=$(grep -c "<$element>" "$metainfo")
        [ "$(grep -c "<$element xml:lang=\"$language\">" "$metainfo")" = "$count" ] ||
            fail "the AppStream file has not every $element in $language"
    done
done
(cd / && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=it_IT.UTF-8 "$prefix/bin/verorez" --help) |
    grep -qF 'Mostra questo aiuto ed esce.' || fail "the installed program does not find its catalogues"
check_desktop_entry "$prefix/share/applications/org.verorez.verorez.desktop" "$prefix/bin" \
    "$build/install-artifacts"

# The licence, and the fonts' licence and credits wherever a font is built in.
doc=$prefix/share/doc/verorez
cmp -s "$doc/LICENSE" "$source/LICENSE" || fail "share/doc/verorez/LICENSE is missing or differs"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$doc/LICENSE" && grep -q 'Version 3, 29 June 2007' "$doc/LICENSE" ||
    fail "LICENSE is not the GPL version 3"
[ -s "$doc/CREDITS" ] || fail "share/doc/verorez/CREDITS is missing"
if grep -qx 'VEROREZ_SYSTEM_FONTS:BOOL=ON' "$build/CMakeCache.txt"; then
    check_fonts "$prefix/bin/verorez" "$source/assets/fonts" no
else
    check_fonts "$prefix/bin/verorez" "$source/assets/fonts" yes
    grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$doc/OFL.txt" 2>/dev/null ||
        fail "the fonts are built in, but share/doc/verorez/OFL.txt is missing"
fi

module=$(find "$prefix" -name verorez-sound.so)
[ -n "$module" ] || fail "the sound module verorez-sound.so is missing"
check_no_runpath "$build/verorez" "$build/verorez-sound.so" "$prefix/bin/verorez" "$module"
# Each program, the built and the installed, uses its own sound module and cues.
check_own_files "$build/verorez" "$build/verorez-sound.so" "$build"
check_own_files "$prefix/bin/verorez" "$module" "$prefix/share/verorez"

echo "installed tree is complete and valid"
