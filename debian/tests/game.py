# SPDX-License-Identifier: GPL-3.0-or-later
"""One whole game of the installed program, started as the desktop's menu starts it (its Exec=
line, from /, with the player's home and no XDG_DATA_HOME), in German: the windows speak the
installed German catalogue, the untouched name is refused in German, and the game ends in the
table and in ~/.local/share/verorez/Hiscore.dat.

usage: game.py VEROREZ_BINARY ARTIFACT_DIR"""

import configparser
import os
import shlex
import sys
import time

from verorezdriver import e2e, hiscore
from verorezdriver.clock import check, now, wait_until

TITLE = " Verorez 1.1"
POINTS_TITLE = " Verorez 1.1 ( Punkte )"
TABLE_TITLE = "Verorez 1.1 ( Bestenliste )"


def body(s, verorez):
    x = s.x
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    # The menu entry beside the program: /usr/share/applications for /usr/games/verorez.
    prefix = os.path.dirname(os.path.dirname(verorez))
    desktop = os.path.join(prefix, "share", "applications", "org.verorez.verorez.desktop")
    check(entry.read(desktop, encoding="utf-8"), f"there is no menu entry {desktop}")
    argv = shlex.split(entry["Desktop Entry"]["Exec"])
    check(argv[0] == os.path.basename(verorez), f"the menu entry starts {argv[0]}")
    # German, whether or not the machine has the locale: the game reads the environment.
    game = s.launch(verorez, cwd="/", args=argv[1:],
                    env={"LANG": "de_DE.UTF-8", "LANGUAGE": None, "LC_ALL": None,
                         "LC_MESSAGES": None, "XDG_DATA_HOME": None})

    def frame(title, containing=None):
        return s.a11y.wait_frame(game, title, containing=containing, seconds=10)

    splash = frame(TITLE)
    sx, sy, _, _ = splash.extents()
    x.click(sx + 900, sy + 700)
    window = frame(TITLE, containing="Treffer")
    xid = wait_until(window.window, 5, "the game window's X window")
    x.activate(xid)
    wait_until(lambda: x.active_window() == xid, 3, "the game window to take the focus")
    for role, name in (("label", "Treffer:"), ("label", "Zeit:"), ("push button", "Neu"),
                       ("push button", "Start"), ("push button", "Pause"),
                       ("push button", "Ende"), ("menu item", "Datei")):
        window.find(role, name)
    button = window.find("push button", "Verorez!")
    counter = window.find("text", "Treffer")
    timer = window.find("text", "Zeit")
    s.log("the game window speaks German")

    t_new = x.key("alt+n")
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after Alt+N (Neu)")
    while int(counter.text()) < 3 and now() - t_new < 40:
        bx, by, bw, bh = button.extents()
        x.click(bx + bw // 2, by + bh // 2)
    time.sleep(0.5)
    hits = int(counter.text())
    check(hits >= 1, "no click on the Verorez button scored")

    dialog = s.a11y.wait_frame(game, POINTS_TITLE, seconds=80)
    dialog_xid = wait_until(dialog.window, 3, "the points dialog's X window")
    shown = dialog.find("text", "Punkte").text()
    want = f"{hits} Punkt" if hits == 1 else f"{hits} Punkte"
    check(shown == want, f"the points dialog says {shown!r}, expected {want!r}")
    name = dialog.find("text", "Name").text()
    check(name == "Dein Name", f"the points dialog offers the name {name!r}")
    x.activate(dialog_xid)
    wait_until(lambda: x.active_window() == dialog_xid, 3, "the points dialog to take the focus")
    x.key("Return")
    message = s.a11y.wait_frame(game, "Verorez", seconds=5)
    message_xid = wait_until(message.window, 3, "the message box's X window")
    check(message.find_all(name="Willst du deinen Namen nicht ändern?"),
          f"the refusal is not in German: {message.dump()}")
    s.log("the untouched 'Dein Name' refused in German")
    x.activate(message_xid)
    wait_until(lambda: x.active_window() == message_xid, 3, "the message box to take the focus")
    x.key("Return")
    wait_until(lambda: not x.viewable(message_xid), 5, "the message box to close")

    x.activate(dialog_xid)
    wait_until(lambda: x.active_window() == dialog_xid, 3, "the points dialog to take the focus")
    x.key("ctrl+a")
    x.type("Tester")
    x.key("Return")
    table = s.a11y.wait_frame(game, TABLE_TITLE, seconds=5)
    table_xid = wait_until(table.window, 3, "the table's X window")
    for place, (who, points) in enumerate([("Tester", str(hits))] +
                                          [(f"Name{p}", "0") for p in range(1, 10)], 1):
        got = (table.find("text", f"Name auf Platz {place}").text(),
               table.find("text", f"Punkte auf Platz {place}").text())
        check(got == (who, points), f"place {place} shows {got}, expected {(who, points)}")
    x.activate(table_xid)
    wait_until(lambda: x.active_window() == table_xid, 3, "the table to take the focus")
    x.key("alt+e")  # "&Ende"
    wait_until(lambda: not x.viewable(table_xid), 5, "the table window to close on Alt+E")

    scores = os.path.join(s.env["HOME"], ".local", "share", "verorez", "Hiscore.dat")
    check(os.path.exists(scores), f"there is no {scores}")
    with open(scores, "rb") as f:
        got = f.read()
    expected = hiscore.table_file(["Tester"] + hiscore.DEFAULT_NAMES[:9], [hits] + [0] * 9)
    diff = hiscore.difference(got, expected)
    check(diff is None, f"{scores} differs from the expected table: {diff}")
    check(not os.path.exists("/Hiscore.dat"), "the game wrote /Hiscore.dat")
    s.log(f"the table and {scores} hold Tester with {hits} points")

    wait_until(lambda: x.active_window() == xid, 3, "the game window to get the focus back")
    x.key("alt+e")  # "&Ende"
    game.expect_exit(10, 0, "Alt+E (Ende) in the game window")


if __name__ == "__main__":
    sys.exit(e2e.main("installed-game", body))
