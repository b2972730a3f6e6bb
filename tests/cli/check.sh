#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a shell user meets it: help and version need no display and open nothing,
# a wrong option is refused with the usage and status 2, and a display that cannot be reached
# gives one line and status 1.
#   check.sh VEROREZ_BINARY
set -uo pipefail
bin=$(realpath "${1:?usage: check.sh VEROREZ_BINARY}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every case starts from an environment of its own, not the caller's: a QT_QPA_PLATFORM, DISPLAY,
# WAYLAND_DISPLAY, XDG_* or locale set where the test is run (offscreen, to run tests headless)
# would change what the game does. clean ENV... -- COMMAND... runs with only these and ENV.
clean() {
    local envs=()
    while [ "$1" != -- ]; do envs+=("$1"); shift; done
    shift
    env -i PATH="$PATH" LANG=C.UTF-8 "${envs[@]}" "$@"
}

# run NAME ENV... -- ARGS...: runs the game without any display, in the C locale unless ENV
# names another, keeping its output and status.
run() {
    local name=$1
    shift
    local envs=()
    while [ "$1" != -- ]; do envs+=("$1"); shift; done
    shift
    clean HOME="$out/home" "${envs[@]}" -- timeout "${limit:-10}" "$bin" "$@" \
        >"$out/$name.out" 2>"$out/$name.err"
    echo $? >"$out/$name.status"
}
status() { cat "$out/$1.status"; }

run help -- --help
[ "$(status help)" = 0 ] || fail "--help ended with status $(status help)"
grep -q '^Usage: verorez \[options\]' "$out/help.out" || fail "--help printed: $(cat "$out/help.out")"
grep -q -- '--data-dir' "$out/help.out" || fail "--help does not mention --data-dir"
[ ! -s "$out/help.err" ] || fail "--help wrote to stderr: $(cat "$out/help.err")"

run version -- -v
[ "$(status version)" = 0 ] || fail "-v ended with status $(status version)"
[ "$(cat "$out/version.out")" = "verorez 1.1" ] || fail "-v printed: $(cat "$out/version.out")"

for wrong in --bogus -x stray --data-dir=/tmp; do
    run wrong -- "$wrong"
    [ "$(status wrong)" = 2 ] || fail "$wrong ended with status $(status wrong), not 2"
    [ ! -s "$out/wrong.out" ] || fail "$wrong wrote to stdout: $(cat "$out/wrong.out")"
    grep -q '^Usage: verorez' "$out/wrong.err" || fail "$wrong: no usage on stderr"
done

run nodisplay -- 
[ "$(status nodisplay)" = 1 ] || fail "without a display: status $(status nodisplay), not 1"
[ "$(wc -l <"$out/nodisplay.err")" = 1 ] || fail "without a display: $(cat "$out/nodisplay.err")"

# Qt's own options are Qt's: the game starts with them (and is stopped here after a moment).
(cd "$out" && limit=3 run qt -- -platform offscreen -style fusion)
[ "$(status qt)" = 124 ] || fail "-platform offscreen -style fusion: status $(status qt): $(cat "$out/qt.err")"

run unreachable DISPLAY=:4242 -- --data-dir
[ "$(status unreachable)" = 1 ] || fail "an unreachable display: status $(status unreachable), not 1"
[ "$(wc -l <"$out/unreachable.err")" = 1 ] ||
    fail "an unreachable display printed more than one line: $(cat "$out/unreachable.err")"
grep -q ':4242' "$out/unreachable.err" || fail "the display is not named: $(cat "$out/unreachable.err")"
# --data-dir made the scores' directory before the display was asked for.
[ -d "$out/home/.local/share/verorez" ] || fail "--data-dir did not make ~/.local/share/verorez"

# A display named on the command line is the one asked for, and the one the message names.
run displayoption -- -display :4243
[ "$(status displayoption)" = 1 ] || fail "-display :4243: status $(status displayoption), not 1"
grep -q ':4243' "$out/displayoption.err" ||
    fail "-display :4243 is not named: $(cat "$out/displayoption.err")"

# An empty platform name is a mistake on the command line, said as such: not Qt's default
# platform that could not start.
run emptyplatform DISPLAY=:4242 -- -platform ''
[ "$(status emptyplatform)" = 2 ] || fail "-platform '': status $(status emptyplatform), not 2"
head -n 1 "$out/emptyplatform.err" | grep -q "^verorez: -platform needs the name of a platform" ||
    fail "-platform '': $(cat "$out/emptyplatform.err")"

# A platform that Qt cannot start ends the game with a line that names it and status 1, not
# with an abort.
for how in "-platform nonesuch" "QT_QPA_PLATFORM=nonesuch"; do
    if [ "${how%%=*}" = QT_QPA_PLATFORM ]; then run badplatform "$how" --; else run badplatform -- $how; fi
    [ "$(status badplatform)" = 1 ] ||
        fail "$how: status $(status badplatform), not 1: $(cat "$out/badplatform.err")"
    tail -n 1 "$out/badplatform.err" | grep -q '^verorez: .*"nonesuch"' ||
        fail "$how: the last line does not name the platform: $(cat "$out/badplatform.err")"
done

# XDG_DATA_HOME must be absolute, or it is not used: the scores go to ~/.local/share, not to a
# directory relative to wherever the game was started.
mkdir -p "$out/here"
(cd "$out/here" && run relative XDG_DATA_HOME=rel DISPLAY=:4242 -- --data-dir)
[ ! -e "$out/here/rel" ] || fail "a relative XDG_DATA_HOME made $out/here/rel"

# When the data directory cannot be made, the message says why.
mkdir -p "$out/blocked/.local"
touch "$out/blocked/.local/share"
run blocked HOME="$out/blocked" DISPLAY=:4242 -- --data-dir
grep -q "cannot create the directory $out/blocked/.local/share/verorez: .*not a directory" \
    "$out/blocked.err" || fail "a file in the way: $(cat "$out/blocked.err")"
# An XDG_DATA_HOME that is no valid UTF-8 is used as the bytes given.
odd=$(printf '%s/odd\377' "$out")
run oddxdg XDG_DATA_HOME="$odd" DISPLAY=:4242 -- --data-dir
[ -d "$odd/verorez" ] || fail "XDG_DATA_HOME with a byte that is no UTF-8: $(ls "$out")"

# A data directory behind a link to nothing is said to be that, not "file exists".
ln -s "$out/nowhere" "$out/dangling"
run dangling XDG_DATA_HOME="$out/dangling" DISPLAY=:4242 -- --data-dir
grep -q "$out/dangling is a link to \"$out/nowhere\", which does not exist" "$out/dangling.err" ||
    fail "a dangling XDG_DATA_HOME: $(cat "$out/dangling.err")"

# Without HOME there is no data directory: the game says so and makes none (not under /).
(cd "$out/here" && clean DISPLAY=:4242 -- timeout 10 "$bin" --data-dir \
    >"$out/nohome.out" 2>"$out/nohome.err")
grep -q '^verorez: HOME is not set' "$out/nohome.err" || fail "HOME unset: $(cat "$out/nohome.err")"
[ "$(grep -c . "$out/nohome.err")" = 2 ] || fail "HOME unset: $(cat "$out/nohome.err")"

# Only a Wayland display, where no compositor listens: one line that names what was tried.
run wayland WAYLAND_DISPLAY=verorez-none XDG_RUNTIME_DIR="$out" --
[ "$(status wayland)" = 1 ] || fail "an absent compositor: status $(status wayland), not 1"
[ "$(wc -l <"$out/wayland.err")" = 1 ] ||
    fail "an absent compositor printed more than one line: $(cat "$out/wayland.err")"
grep -q "Wayland display \"verorez-none\" (no compositor listens at $out/verorez-none)" \
    "$out/wayland.err" || fail "an absent compositor: $(cat "$out/wayland.err")"
# The player's language, in gettext's order; C and English keep the game's own texts.
run help_de LANG=de_DE.UTF-8 -- --help
grep -qF 'Zeigt diese Hilfe und beendet sich.' "$out/help_de.out" ||
    fail "--help in German: $(cat "$out/help_de.out")"
if [ -e /usr/share/qt6/translations/qtbase_de.qm ]; then
    grep -q '^Aufruf: verorez' "$out/help_de.out" || fail "Qt's heading is not German: $(cat "$out/help_de.out")"
fi
run help_list LANGUAGE=pt:it LANG=fr_FR.UTF-8 -- --help
grep -qF 'Mostra questo aiuto ed esce.' "$out/help_list.out" ||
    fail "LANGUAGE=pt:it did not choose Italian: $(cat "$out/help_list.out")"
# English asked for first in LANGUAGE ends the search: the German after it is not used.
for english in "LC_ALL=C LANGUAGE=de" "LANG=en_GB.UTF-8" "LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8" \
    "LANGUAGE=en:de LANG=de_DE.UTF-8"; do
    # shellcheck disable=SC2086
    run help_en $english -- --help
    cmp -s "$out/help.out" "$out/help_en.out" || fail "--help with $english is not the game's own"
done
run wrong_ru LANG=ru_RU.UTF-8 -- stray
[ "$(status wrong_ru)" = 2 ] || fail "a stray argument in Russian: status $(status wrong_ru)"
grep -qF 'verorez: неожиданный аргумент: stray' "$out/wrong_ru.err" ||
    fail "a stray argument in Russian: $(cat "$out/wrong_ru.err")"
run nodisplay_fr LANG=fr_FR.UTF-8 --
# French sets a no-break space before the colon.
grep -qF "verorez$(printf '\302\240'): aucun affichage où ouvrir le jeu" "$out/nodisplay_fr.err" ||
    fail "no display, in French: $(cat "$out/nodisplay_fr.err")"
echo "the command line behaves"
