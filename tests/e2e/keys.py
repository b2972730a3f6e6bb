# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys as a keyboard delivers them through the X server's key map: the Execute key on the
Verorez button brings up the key check's message (Qt names no such key, so the program reads
its key symbol), Enter and Space on it do not; the focus shows on Exit from the start; a held
access key acts once."""

import sys
import time

from verorezdriver import e2e, pixels, verorez as v
from verorezdriver.clock import check, now, wait_until

EXECUTE_KEYCODE = 191
CHEAT = "Did you try to cheet."


def messages(s, game):
    return [f for f in s.a11y.frames(game) if f.name == v.MESSAGE_TITLE and f.showing()]


def body(s, verorez):
    x = s.x
    # The test server's keyboard has no Execute key until one is mapped; the program reads the
    # key map when it starts.
    x.map_keycode(EXECUTE_KEYCODE, "Execute")
    check(x.keysym_of(EXECUTE_KEYCODE) == 0xFF62,
          f"keycode {EXECUTE_KEYCODE} is not the Execute key: {x.keysym_of(EXECUTE_KEYCODE):#x}")
    game = s.launch(verorez, cwd=s.new_dir("run"))
    frame, window = v.enter_game(s, game)

    # The focus starts on Exit and shows there, as after Tab: the style's focus colour on its
    # edge, and none on New's.
    exit_button = frame.find("push button", "Exit")
    new_button = frame.find("push button", "New")
    check(exit_button.focused(), "Exit does not hold the focus when the game window opens")
    time.sleep(0.3)
    shot = x.screenshot()
    ring = [pixels.count_near(shot, b.extents(), "#26709E", 0.08) for b in (exit_button,
                                                                             new_button)]
    check(ring[0] >= 20 and ring[1] == 0,
          f"no focus ring shows on Exit at the start (focus-coloured pixels: Exit {ring[0]}, "
          f"New {ring[1]})")
    s.log("the focus shows on Exit from the start")

    # A click on the standing button (no game runs) gives it the keyboard focus.
    button = frame.find("push button", "Verorez!")
    button.click()
    wait_until(button.focused, 3, "the Verorez button to take the focus")
    for key in ("Return", "space"):
        x.key(key)
        time.sleep(0.5)
        check(not messages(s, game), f"{key} on the Verorez button brought up a message")
    check(frame.find("text", "Counter").text() == "0", "a key on the Verorez button scored")

    x.key("Execute")
    box = s.a11y.wait_frame(game, v.MESSAGE_TITLE, seconds=5)
    check(box.find_all(name=CHEAT), f"the Execute key brought up {box.dump()}, not {CHEAT!r}")
    s.log(f"the Execute key on the Verorez button: {CHEAT!r}")
    box_window = wait_until(box.window, 3, "the message box's X window")
    v.focus(s, box_window, "message box")
    x.key("Return")
    wait_until(lambda: v.gone(s, box_window), 5, "the message box to close")
    check(frame.find("text", "Counter").text() == "0" and
          frame.find("text", "Timer").text() == "60", "the key check changed the game")

    # A held access key acts once: Alt+X held in the table leaves the table and nothing more
    # (its repeats would press the game window's Exit next), Alt+N held starts one game.
    v.focus(s, window, "game window")
    x.key("ctrl+h")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    table_window = wait_until(table.window, 3, "the table's X window")
    v.focus(s, table_window, "table window")
    x.key("alt+x", delay=1.5)
    wait_until(lambda: v.gone(s, table_window), 5, "the table window to close")
    time.sleep(0.5)
    check(game.running(), "Alt+X held in the table ended the game")
    timer = frame.find("text", "Timer")
    v.focus(s, window, "game window")
    pressed = x.key("alt+n", delay=2.5)  # held 2.5 s, and as long again after the release
    # Started once, at the press, the countdown has run all this time; restarted by each repeat,
    # it would have begun only at the release.
    shown, elapsed = int(timer.text()), now() - pressed
    check(shown <= 60 - int(elapsed) + 1, f"{elapsed:.1f} s after Alt+N was pressed and held "
          f"for 2.5 s the countdown shows {shown}: the held key started the game again and again")
    s.log("a held access key acts once")

    x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X after the key check")


if __name__ == "__main__":
    sys.exit(e2e.main("keys", body))
