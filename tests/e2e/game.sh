#!/usr/bin/env bash
# A whole game as a player plays it: New, hits on the wandering Verorez button, the end of the
# 60 seconds, the points dialog (the disabled game window must ignore everything meanwhile),
# the refused default name, a real name, the new row in the table and the saved file.
#
# usage: game.sh VEROREZ_BINARY ARTIFACT_DIR
E2E_NAME=game
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Client-area layout of the game window, in pixels.
FIELD_W=624 FIELD_H=560
COUNTER="105 45 656 48"
COUNTDOWN="105 45 656 160"
EXIT_CENTRE="712 512"
WANT_HITS=5

start_game
enter_game
log "game window $GAME_WIN, client area at ($CX,$CY)"

keys alt+n
t_new=$(now)
log "New (Alt+N): the game runs"

# Take a screenshot, find the button, click its centre at once. The button steps 18 px
# diagonally every 150 ms, so some clicks come too late and miss; a hit shows as a change of the
# counter, which only a hit changes. Counting the changes between screenshots gives the hits
# exactly, since one click makes at most one hit.
clicks=0 hits=0 counter_seen=""
# "W H X Y" of the light part of a screenshot's play field: the button is the only light thing
# on the black field.
find_button() {
    convert "$1" -crop "${FIELD_W}x${FIELD_H}+$CX+$CY" +repage -alpha off -colorspace gray \
        -threshold 85% -format '%@' info: | tr 'x+' '  '
}
observe_counter() {
    local h
    h=$(region_hash "$1" $COUNTER)
    [ -n "$counter_seen" ] && [ "$h" != "$counter_seen" ] && hits=$((hits + 1))
    counter_seen=$h
}
frame="$E2E_WORK/frame.miff"
while [ "$hits" -lt "$WANT_HITS" ] &&
    awk -v t="$(now)" -v s="$t_new" 'BEGIN { exit !(t - s < 45) }'; do
    import -window root "$frame" 2>/dev/null || fail "cannot take a screenshot"
    read -r bw bh bx by <<<"$(find_button "$frame")"
    if [ "${bw:-0}" -ge 50 ] && [ "${bw:-0}" -le 60 ] && [ "${bh:-0}" -ge 20 ] && [ "${bh:-0}" -le 28 ]; then
        click_client $((bx + bw / 2)) $((by + bh / 2))
        clicks=$((clicks + 1))
    else
        convert "$frame" "$E2E_WORK/no-button.png" 2>/dev/null
        fail "no Verorez button (a light ~57x25 rectangle) on the play field; found '${bw}x${bh}+${bx}+${by}'"
    fi
    observe_counter "$frame"
done
# The last click's hit, if it was one, shows a moment later.
sleep 0.5
shot "$E2E_WORK/clicked.png"
observe_counter "$E2E_WORK/clicked.png"
[ "$hits" -ge 1 ] || fail "none of $clicks clicks on the Verorez button raised the counter"
log "$hits hits in $clicks clicks"

# Paused, the button and the countdown stand still and a click on the button scores nothing.
t_pause=$(now)
keys alt+p
sleep 0.4
shot "$E2E_WORK/paused1.png"
sleep 1.2
shot "$E2E_WORK/paused2.png"
read -r bw bh bx by <<<"$(find_button "$E2E_WORK/paused2.png")"
[ "$(find_button "$E2E_WORK/paused1.png")" = "$bw $bh $bx $by" ] ||
    fail "the Verorez button moved during the pause"
[ "$(region_hash "$E2E_WORK/paused1.png" $COUNTDOWN)" = "$(region_hash "$E2E_WORK/paused2.png" $COUNTDOWN)" ] ||
    fail "the countdown went on during the pause"
click_client $((bx + bw / 2)) $((by + bh / 2))
sleep 0.4
shot "$E2E_WORK/paused3.png"
[ "$(region_hash "$E2E_WORK/paused3.png" $COUNTER)" = "$counter_seen" ] ||
    fail "a click on the Verorez button during the pause changed the counter"
keys alt+s
paused=$(awk -v a="$(now)" -v b="$t_pause" 'BEGIN { printf "%.1f", a - b }')
log "paused for ${paused}s: the button stood still and a click on it scored nothing"

# The end of the game: the points dialog, 60 s of play after New.
wait_window dialog '^ Verorez 1.1 \( Points \)$' 80
played=$(awk -v a="$(now)" -v b="$t_new" -v p="$paused" 'BEGIN { printf "%.1f", a - b - p }')
log "the points dialog appeared after ${played}s of play"
# Start after a pause begins a fresh second, so up to one more second is fine.
awk -v s="$played" 'BEGIN { exit !(s >= 59.5 && s <= 67) }' ||
    fail "a game lasted ${played}s of play, expected 60"
sleep 0.3
# The disabled window's counter and countdown (stopped at 0), to see that nothing restarts them.
shot "$E2E_WORK/over.png"
over_counter=$(region_hash "$E2E_WORK/over.png" $COUNTER)
over_countdown=$(region_hash "$E2E_WORK/over.png" $COUNTDOWN)

read -r dx dy dw dh <<<"$(window_geometry "$dialog")"
[ "$dx $dy $dw $dh" = "166 225 472 188" ] ||
    fail "the points dialog's client area is at ($dx,$dy) size ${dw}x${dh}, expected (166,225) size 472x188"

# The game window is disabled while the dialog is up: no shortcut, no menu, no button, not
# even the window manager's close ends the game or starts a new one. Keys go both ways a player
# could send them: straight to the window, and typed into it once it has the focus.
file_before=$(md5sum <"$E2E_DIR/Hiscore.dat")
poke() {
    local what=$1
    shift
    "$@"
    sleep 0.4
    game_running || fail "$what ended the game while the points dialog was up"
    is_visible "$dialog" || fail "the points dialog went away after $what"
}
focus_window "$GAME_WIN" "disabled game window"
for key in ctrl+q alt+x alt+n; do
    poke "$key sent to the game window" keys_to "$GAME_WIN" "$key"
    poke "$key typed into the game window" keys "$key"
done
poke "Alt+F4 (the window manager's close)" keys alt+F4
poke "a click on the Exit button" click_client $EXIT_CENTRE
# The File menu's Exit, were the menu to open.
poke "a click on File, then x" eval 'click_at $((CX + 19)) $((CY - 9)); sleep 0.3; keys x'
sleep 1
shot "$E2E_WORK/poked.png"
[ "$(region_hash "$E2E_WORK/poked.png" $COUNTDOWN)" = "$over_countdown" ] &&
    [ "$(region_hash "$E2E_WORK/poked.png" $COUNTER)" = "$over_counter" ] ||
    fail "the disabled game window's counter or countdown changed (a new game started?)"
[ "$(md5sum <"$E2E_DIR/Hiscore.dat")" = "$file_before" ] ||
    fail "Hiscore.dat changed while the points dialog was up"
log "the disabled game window ignored Ctrl+Q, Alt+X, Alt+N, Alt+F4, its Exit button and its menu"

# OK with the name untouched is refused with a message.
focus_window "$dialog" "points dialog"
keys Return
wait_window msgbox '^Verorez$' 5
[ -z "$(visible_window 'Hi score')" ] || fail "the table window opened for the name 'Your Name'"
log "'Your Name' refused with a message"
focus_window "$msgbox" "message box"
keys Return
wait_until 5 "the message box to close" eval '! is_visible "$msgbox"'
is_visible "$dialog" || fail "the points dialog went away with the message box"

# A real name: every score enters a fresh table, at the top.
focus_window "$dialog" "points dialog"
keys ctrl+a
xdotool type --delay 60 Tester
keys Return
wait_window table 'Hi score' 5
is_visible "$dialog" && fail "the points dialog stayed open beside the table window"
sleep 0.5
shot "$E2E_WORK/table.png"
read -r tx ty _ _ <<<"$(window_geometry "$table")"
# The new row is written in yellow, the others in dark grey on red.
name1=$(count_colour "$E2E_WORK/table.png" 257 36 $((tx + 24)) $((ty + 16)) '#FFFF00' 20%)
points1=$(count_colour "$E2E_WORK/table.png" 97 36 $((tx + 312)) $((ty + 16)) '#FFFF00' 20%)
rest=$(count_colour "$E2E_WORK/table.png" 385 452 $((tx + 24)) $((ty + 62)) '#FFFF00' 20%)
[ "$name1" -ge 30 ] && [ "$points1" -ge 10 ] ||
    fail "the table's top row is not in yellow (yellow pixels: name $name1, points $points1)"
[ "$rest" -eq 0 ] || fail "$rest yellow pixels in the table's rows 2 to 10, where nothing is new"
log "the new entry shows in yellow in the top row"

focus_window "$table" "table window"
keys alt+x
wait_until 5 "the table window to close" eval '! is_visible "$table"'
table_file Tester Name1 Name2 Name3 Name4 Name5 Name6 Name7 Name8 Name9 \
    "$hits" 0 0 0 0 0 0 0 0 0 >"$E2E_WORK/expected.dat"
expect_file "$E2E_DIR/Hiscore.dat" "$E2E_WORK/expected.dat" "after the table's Exit"

# The game window is back, focused, and takes the player's input again: its Exit button ends
# the game.
wait_until 3 "the game window to get the focus back" \
    eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$GAME_WIN" ]'
click_client $EXIT_CENTRE
expect_game_ends_ok "the game window's Exit button"
