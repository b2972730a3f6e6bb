#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first lines, as an SPDX tag: code, scripts and build
# files alike. Prints the files that do not and fails if there is one.
#   check.sh SOURCE_DIR
set -uo pipefail
cd "${1:?usage: check.sh SOURCE_DIR}" || exit 1
tag='SPDX-License-Identifier: GPL-3.0-or-later'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list() { git ls-files; }
else
    list() { find . -type f ! -path './build*' ! -path './.git/*' | sed 's|^\./||'; }
fi
missing=() checked=0
while IFS= read -r f; do
    case $f in
    *.cpp | *.h | *.py | *.sh | CMakeLists.txt | */CMakeLists.txt | tools/dev | bench/run | \
        fuzz/run | .ci/run | debian/rules) ;;
    *) continue ;;
    esac
    checked=$((checked + 1))
    head -n 3 "$f" | grep -qF "$tag" || missing+=("$f")
done < <(list)
[ "$checked" -gt 0 ] || { echo "no source files found"; exit 1; }
if [ ${#missing[@]} -gt 0 ]; then
    printf 'no "%s" in the first lines of:\n' "$tag"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "$checked source files carry the licence tag"
