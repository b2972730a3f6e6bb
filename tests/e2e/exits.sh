#!/usr/bin/env bash
# Every way out ends the game at once with status 0: closing the splash window before the
# hand-over, and in the game window Ctrl+Q, File > Exit, the Exit button and the window
# manager's close. (Alt+X is covered by the startup test.)
#
# usage: exits.sh VEROREZ_BINARY ARTIFACT_DIR
E2E_NAME=exits
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# way: what the player does
ways=(
    "splash-close: Alt+F4 on the splash window"
    "ctrl-q: Ctrl+Q"
    "file-menu: a click on File, then x for Exit"
    "exit-button: a click on the Exit button"
    "window-close: Alt+F4 on the game window"
)

for entry in "${ways[@]}"; do
    way=${entry%%:*}
    start_game
    case $way in
    splash-close)
        wait_window SPLASH_WIN '^ Verorez 1.1$' 10
        focus_window "$SPLASH_WIN" "splash window"
        keys alt+F4
        ;;
    ctrl-q)
        enter_game
        keys ctrl+q
        ;;
    file-menu)
        enter_game
        before=$(region_hash "$E2E_WORK/game-window.png" 150 40 0 0)
        click_at $((CX + 19)) $((CY - 9))
        wait_until 3 "the File menu to open" \
            eval 'shot "$E2E_WORK/menu.png"; [ "$(region_hash "$E2E_WORK/menu.png" 150 40 0 0)" != "$before" ]'
        keys x
        ;;
    exit-button)
        enter_game
        click_client 712 512
        ;;
    window-close)
        enter_game
        keys alt+F4
        ;;
    esac
    expect_game_ends_ok "${entry#*: }"
    if [ "$way" = splash-close ]; then
        # The game window never loaded, so no file was written.
        [ -e "$E2E_DIR/Hiscore.dat" ] && fail "closing the splash window wrote Hiscore.dat"
    fi
done
