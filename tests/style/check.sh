#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style, checked: every tracked C++ file as .clang-format has it, and the Python of the
# driver, the end-to-end tests and the bench free of what pyflakes finds (unused or undefined
# names, imports that shadow). `tools/dev format` puts the C++ right.
#   check.sh SOURCE_DIR
set -uo pipefail
cd "${1:?usage: check.sh SOURCE_DIR}" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list() { git ls-files -- "$@"; }
else
    list() {
        local p
        for p in "$@"; do find . -path './build*' -prune -o -type f -name "$p" -print; done |
            sed 's|^\./||'
    }
fi
status=0

mapfile -t cxx < <(list '*.cpp' '*.h')
[ ${#cxx[@]} -gt 0 ] || { echo "no C++ files found"; exit 1; }
# One run over them all: a process a file takes a minute on a busy machine.
out=$(clang-format --dry-run -Werror "${cxx[@]}" 2>&1 >/dev/null)
formatter=$?
mapfile -t unformatted < <(printf '%s\n' "$out" |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${formatter} -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
    echo "clang-format failed: ${out}"
    status=1
elif [ ${#unformatted[@]} -gt 0 ]; then
    echo "not formatted as .clang-format says (tools/dev format puts them right):"
    printf '  %s\n' "${unformatted[@]}"
    status=1
else
    echo "${#cxx[@]} C++ files formatted"
fi

mapfile -t py < <(list '*.py' | grep -E '^(tests|bench)/')
[ ${#py[@]} -gt 0 ] || { echo "no Python files found"; exit 1; }
if ! out=$(pyflakes3 "${py[@]}" 2>&1); then
    echo "pyflakes:"
    printf '%s\n' "$out" | sed 's/^/  /'
    status=1
else
    echo "${#py[@]} Python files clean"
fi
exit $status
