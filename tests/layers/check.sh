#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of src/ form layers, each allowed to include only its own files and those of the
# layers below it: the record every window shares, the pure rules, the files, then the desktop
# and the sound cues side by side, the forms' toolkit, then scores, game and startup; the sound
# module and the program's entry sit on top. A folder that includes one above it, or its
# neighbour on the same layer, is a tangle. Within a layer, two files that reach each other
# (a.cpp or a.h includes b.h while b.cpp or b.h includes a.h) are one too: neither can be
# understood, tested or moved without the other, and the piece they share belongs below both.
# The sound module links the system library alone, so it reaches no further than system/.
# Prints every include that points up, sideways or out of reach and every such pair, and fails
# if there is one.
#   check.sh SRC_DIR
set -euo pipefail
src=${1:?usage: check.sh SRC_DIR}
declare -A rank=([state]=0 [rules]=1 [system]=2 [desktop]=3 [soundcue]=3 [forms]=4 [scores]=5
                 [game]=6 [startup]=7 [sound]=8 [.]=9)

bad=0 checked=0
declare -A reaches=() # "a b" for each file a (without its extension) that includes b.h
while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    folder=$(dirname "$rel")
    [ -n "${rank[$folder]+x}" ] || { echo "unknown layer: $folder ($rel)"; bad=1; continue; }
    while IFS= read -r included; do
        checked=$((checked + 1))
        to=${included%%/*}
        [ "${included%.h}" = "${rel%.*}" ] || reaches["${rel%.*} ${included%.h}"]=1
        if [ -z "${rank[$to]+x}" ] || [ "$to" = . ]; then
            echo "$rel includes \"$included\": not a file of a known layer"
            bad=1
        elif [ "${rank[$to]}" -gt "${rank[$folder]}" ]; then
            echo "$rel includes \"$included\": $folder/ may not include $to/, a layer above it"
            bad=1
        elif [ "${rank[$to]}" -eq "${rank[$folder]}" ] && [ "$to" != "$folder" ]; then
            echo "$rel includes \"$included\": $folder/ may not include $to/, its neighbour"
            bad=1
        elif [ "$folder" = sound ] && [ "$to" != sound ] && [ "$to" != system ]; then
            # The module links the system library alone and is loaded into a program that
            # exports nothing: anything else it called would be missing at run time.
            echo "$rel includes \"$included\": the sound module reaches only sound/ and system/"
            bad=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
for pair in "${!reaches[@]}"; do
    read -r a b <<<"$pair"
    if [[ "$a" < "$b" ]] && [ -n "${reaches["$b $a"]+x}" ]; then
        echo "$a and $b include each other's headers: move what they share below both"
        bad=1
    fi
done
[ "$checked" -gt 0 ] || { echo "no includes found under $src"; exit 1; }
[ "$bad" -eq 0 ] && echo "$checked includes, all pointing down the layers, none sideways or both ways"
exit "$bad"
