#!/usr/bin/env bash
# The first start in an empty directory: the splash window builds its logo piece by piece, a
# click hands over to the game window, which writes a fresh high-score file; the table window
# saves the default table; Alt+X ends the game.
#
# usage: startup.sh VEROREZ_BINARY ARTIFACT_DIR
E2E_NAME=startup
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

start_game
wait_window SPLASH_WIN '^ Verorez 1.1$' 10
t_splash=$(now)
is_maximized "$SPLASH_WIN" || fail "the splash window is not maximized"
read -r sx sy _ _ <<<"$(window_geometry "$SPLASH_WIN")"

# The three logo pieces come one a second: the letter, then the ring, then the name beneath.
# Each is watched where the others never reach. A state is "letter ring name", 1 when lit.
piece_state() {
    local f=$1 s=""
    [ "$(count_lit "$f" 96 118 $((sx + 280)) $((sy + 160)))" -gt 50 ] && s+=1 || s+=0
    [ "$(count_lit "$f" 146 110 $((sx + 380)) $((sy + 168)))" -gt 50 ] && s+=1 || s+=0
    [ "$(count_lit "$f" 40 50 $((sx + 240)) $((sy + 280)))" -gt 50 ] && s+=1 || s+=0
    echo "$s"
}
states=""
while :; do
    shot "$E2E_WORK/splash.png"
    state=$(piece_state "$E2E_WORK/splash.png")
    [ "${states##* }" = "$state" ] || states+=" $state"
    [ "$state" = 111 ] && break
    awk -v t="$(now)" -v s="$t_splash" 'BEGIN { exit !(t - s > 5) }' &&
        fail "the logo is not complete 5 s after the splash window appeared (pieces seen:$states)"
    sleep 0.2
done
log "logo pieces seen in turn:$states"
# Only these states, in this order (a slow screenshot may skip one): any other means a piece
# came out of turn or went away again.
last=-1
for state in $states; do
    case $state in 000) i=0 ;; 100) i=1 ;; 110) i=2 ;; 111) i=3 ;; *) i=-1 ;; esac
    [ "$i" -gt "$last" ] ||
        fail "the logo pieces came in the wrong order:$states (expected 000 100 110 111)"
    last=$i
done

# A click hands over long before the splash window's own 8 seconds.
sleep 0.3
click_at $((sx + 900)) $((sy + 700))
wait_until 2 "the game window after a click on the splash window" find_game_window "$SPLASH_WIN"
after=$(awk -v t="$(now)" -v s="$t_splash" 'BEGIN { printf "%.1f", t - s }')
awk -v a="$after" 'BEGIN { exit !(a < 7) }' ||
    fail "the game window came ${after}s after the splash window: not through the click"
is_visible "$SPLASH_WIN" && fail "the splash window is still shown beside the game window"
is_maximized "$GAME_WIN" || fail "the game window is not maximized"
log "a click handed over to the game window ${after}s after the splash window appeared"

# Loading the game window wrote a fresh file: an empty record and the maker's stamp.
stamp_records >"$E2E_WORK/stamp.dat"
wait_until 3 "Hiscore.dat" test -s "$E2E_DIR/Hiscore.dat"
expect_file "$E2E_DIR/Hiscore.dat" "$E2E_WORK/stamp.dat" "a first start"

# The game window as it opens: the Verorez button at its starting place on the black field,
# green digits in the counter and countdown.
focus_window "$GAME_WIN" "game window"
locate_client "$E2E_WORK/game-window.png"
read -r bw bh bx by <<<"$(convert "$E2E_WORK/game-window.png" -crop "624x560+$CX+$CY" +repage \
    -alpha off -colorspace gray -threshold 85% -format '%@' info: | tr 'x+' '  ')"
# The light face of a 57x25 button at (312,208), inside its 1-pixel frame.
[ "$bx" -ge 311 ] && [ "$bx" -le 314 ] && [ "$by" -ge 207 ] && [ "$by" -le 211 ] &&
    [ "$bw" -ge 52 ] && [ "$bw" -le 58 ] && [ "$bh" -ge 20 ] && [ "$bh" -le 26 ] ||
    fail "the Verorez button's light face is ${bw}x${bh} at ($bx,$by), expected about 55x23 at (313,209)"
for box in "counter 656 48" "countdown 656 160"; do
    read -r name x y <<<"$box"
    green=$(count_colour "$E2E_WORK/game-window.png" 105 45 $((CX + x)) $((CY + y)) '#00FF00' 25%)
    [ "$green" -ge 20 ] || fail "no green digits in the $name box"
done
log "the game window shows the button at its start and green digits in both boxes"

# The splash window's own 8-s timer still fires after a click and brings the game window to
# the front, over the table window if that is open; let it pass first.
while awk -v t="$(now)" -v s="$t_splash" 'BEGIN { exit !(t - s < 8.5) }'; do sleep 0.1; done
is_visible "$SPLASH_WIN" && fail "the splash window came back at its 8-s mark"
focus_window "$GAME_WIN" "game window"

keys ctrl+h
wait_window table 'Hi score' 5
sleep 0.3
shot "$E2E_WORK/table.png"
read -r tx ty _ _ <<<"$(window_geometry "$table")"
# Ten rows of red boxes, none of them new (no yellow).
for row in 1 10; do
    red=$(count_colour "$E2E_WORK/table.png" 257 36 $((tx + 24)) $((ty + 16 + 48 * (row - 1))) '#FF0000' 10%)
    [ "$red" -ge 4000 ] || fail "row $row of the table is not a red box ($red red pixels)"
done
yellow=$(count_colour "$E2E_WORK/table.png" 385 484 $((tx + 24)) $((ty + 16)) '#FFFF00' 20%)
[ "$yellow" -eq 0 ] || fail "$yellow yellow pixels in a table with no new entry"
expect_file "$E2E_DIR/Hiscore.dat" "$E2E_WORK/stamp.dat" "the table shown"

focus_window "$table" "table window"
keys alt+x
wait_until 5 "the table window to close" eval '! is_visible "$table"'
table_file Name1 Name2 Name3 Name4 Name5 Name6 Name7 Name8 Name9 Name10 \
    0 0 0 0 0 0 0 0 0 0 >"$E2E_WORK/defaults.dat"
expect_file "$E2E_DIR/Hiscore.dat" "$E2E_WORK/defaults.dat" "the table's Exit"
wait_until 3 "the game window to get the focus back" \
    eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$GAME_WIN" ]'

keys alt+x
expect_game_ends_ok "Alt+X in the game window"
