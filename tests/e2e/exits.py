# SPDX-License-Identifier: GPL-3.0-or-later
"""Every way out ends the game at once with status 0: closing the splash window before the
hand-over, and in the game window Ctrl+Q, File > Exit, the Exit button and the window
manager's close (Alt+X is covered by the start-up test); and a start with WAYLAND_DISPLAY set
but empty, on X without a word about Wayland."""

import sys

from verorezdriver import e2e, verorez as v
from verorezdriver.clock import check, wait_until


def splash_close(s, game):
    splash = v.splash(s, game)
    window = wait_until(splash.window, 3, "the splash window's X window")
    v.focus(s, window, "splash window")
    s.x.key("alt+F4")


def ctrl_q(s, game):
    v.enter_game(s, game)
    s.x.key("ctrl+q")


def file_menu(s, game):
    frame, _ = v.enter_game(s, game)
    menu = frame.find("menu item", "File")
    menu.click()
    wait_until(lambda: menu.find("popup menu").showing(), 3, "the File menu to open")
    s.x.key("x")


def exit_button(s, game):
    frame, _ = v.enter_game(s, game)
    frame.find("push button", "Exit").click()


def window_close(s, game):
    v.enter_game(s, game)
    s.x.key("alt+F4")


WAYS = [
    (splash_close, "Alt+F4 on the splash window"),
    (ctrl_q, "Ctrl+Q"),
    (file_menu, "a click on File, then x for Exit"),
    (exit_button, "a click on the Exit button"),
    (window_close, "Alt+F4 on the game window"),
]


def body(s, verorez):
    for n, (way, what) in enumerate(WAYS, 1):
        game = s.launch(verorez, cwd=s.new_dir(f"run{n}"))
        way(s, game)
        game.expect_exit(10, 0, what)
        s.log(f"{what}: the game ended with status 0")
        if way is splash_close:
            # The game window never loaded, so no file was written.
            check(game.file("Hiscore.dat") is None, "closing the splash window wrote Hiscore.dat")

    # WAYLAND_DISPLAY set but empty, and no platform named: no Wayland display, to the game as
    # to the player. Qt, left to itself, would try one first and warn twice.
    game = s.launch(verorez, cwd=s.new_dir("emptywayland"),
                    env={"QT_QPA_PLATFORM": None, "WAYLAND_DISPLAY": ""})
    ctrl_q(s, game)
    game.expect_exit(10, 0, "Ctrl+Q with WAYLAND_DISPLAY set but empty")
    check("wayland" not in game.output().lower(),
          f"with WAYLAND_DISPLAY set but empty Qt tried Wayland: {game.output()!r}")
    s.log("WAYLAND_DISPLAY set but empty: X asked for by name, no word about Wayland")


if __name__ == "__main__":
    sys.exit(e2e.main("exits", body))
