#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue holds every text of the sources as they are now: lupdate, run on a copy, finds
# nothing new and nothing gone. A text added or changed in the code without
# `cmake --build build --target update_translations` (and its translation) fails here.
#   check.sh SOURCE_DIR LUPDATE
set -euo pipefail
source=${1:?usage: check.sh SOURCE_DIR LUPDATE}
lupdate=${2:?usage: check.sh SOURCE_DIR LUPDATE}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mapfile -t sources < <(find "$source/src" -name '*.cpp' | sort)
sources+=("$source/assets/desktop/desktoptexts.h")
status=0
for ts in "$source"/assets/translations/verorez_*.ts; do
    cp "$ts" "$out/"
    copy=$out/$(basename "$ts")
    # English keeps only the texts with plurals.
    only=()
    [ "$(basename "$ts")" = verorez_en.ts ] && only=(-pluralonly)
    "$lupdate" -no-obsolete -locations none "${only[@]}" "${sources[@]}" -ts "$copy" >"$out/log" 2>&1
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is behind the sources:"
        diff "$ts" "$copy" | head -n 20
        status=1
    fi
done
[ "$status" = 0 ] && echo "every catalogue holds every text of the sources"
exit $status
