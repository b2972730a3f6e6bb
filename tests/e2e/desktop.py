# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of a game on a desktop unlike the other tests': a dark colour scheme (qt6ct's
"darker"), a German keyboard, presses made through the accessibility tree as a screen reader or
switch access makes them, and the player working in another program when the time runs out, so
that the window manager shows the score dialog and the table without the focus. The dialog
still reports the points, stays legible, keeps the offered name through Alt+N, takes AltGr's
'@'; the table still enters the new score in yellow, and its Exit saves it."""

import os
import sys
import time

from verorezdriver import e2e, hiscore, pixels, verorez as v
from verorezdriver.clock import check, wait_until
from verorezdriver.xserver import OtherApplication

HITS = 3
QT6CT = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
"""


def body(s, verorez):
    x = s.x
    x.set_layout("de")
    config = s.new_dir("config")
    os.makedirs(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write(QT6CT)
    shots = os.path.join(s.artifact_root or s.tmp, s.name)
    os.makedirs(shots, exist_ok=True)
    game = s.launch(verorez, cwd=s.new_dir("run1"),
                    env={"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config})
    frame, window = v.enter_game(s, game)
    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")
    time.sleep(0.5)
    shot = x.screenshot()
    shot.save(os.path.join(shots, "game-dark.png"))
    _legible(s, shot, counter.extents(), "the counter")
    s.log("the game window under the dark scheme: the counters green on black")

    # New and the hits, pressed through the accessibility tree: no input event reaches X.
    frame.find("push button", "New").press()
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after New")
    button = frame.find("push button", "Verorez!")
    for _ in range(HITS):
        button.press()
        time.sleep(0.2)
    check(counter.text() == str(HITS), f"{HITS} presses on the Verorez button scored "
          f"{counter.text()}")

    # The player works in another program until the time is up.
    other = OtherApplication(x)
    v.focus(s, other.id, "other program's window")

    def dialog_shown():
        other.work()
        return s.a11y.find_frame(game, v.POINTS_TITLE)

    dialog = wait_until(dialog_shown, 75, "the points dialog")
    dialog_win = wait_until(dialog.window, 3, "the points dialog's X window")
    time.sleep(1)  # the window manager's answer to the dialog's request for the focus
    # openbox grants a program's own request for the focus even then (GNOME's mutter refuses
    # it); the window tests cover the dialog that never gets it.
    s.log("the points dialog is shown " + ("without the focus" if x.active_window() == other.id
                                           else "and openbox gave it the focus"))
    shown = dialog.find("text", "Points").text()
    check(shown == f"got {HITS} points",
          f"the points dialog, shown without the focus, says {shown!r}, expected "
          f"'got {HITS} points'")

    # Legible under the dark scheme: green on black in both boxes, OK's caption dark on green.
    name = dialog.find("text", "Name")
    shot = x.screenshot()
    shot.save(os.path.join(shots, "points-dark.png"))
    s.keep("points-dark.png", lambda: pixels.png(shot))
    _legible(s, shot, dialog.find("text", "Points").extents(), "the points box")
    # The offered name is selected, drawn in the scheme's selection colours; around it the box
    # is black.
    _legible(s, shot, name.extents(), "the name box", text=False)
    ok = dialog.find("push button", "OK").extents()
    inner = (ok[0] + 4, ok[1] + 4, ok[2] - 8, ok[3] - 8)
    dark = pixels.count_near(shot, inner, "#000000", 0.25)
    light = pixels.count_near(shot, inner, "#FFFFFF", 0.25)
    check(dark >= 40 and light == 0, f"OK's caption is not dark on its green face ({dark} dark, "
          f"{light} white pixels)")
    s.log("the points dialog is legible: green on black, OK's caption dark on green")

    # Real keys once the player comes to the dialog: Alt+N out of habit leaves the offered name
    # whole and selected; AltGr+Q types '@' over it.
    v.focus(s, dialog_win, "points dialog")
    x.key("alt+n")
    time.sleep(0.3)
    check(name.text() == "Your Name", f"Alt+N in the points dialog made the name "
          f"{name.text()!r}")
    check(timer.text() == "0" and counter.text() == str(HITS),
          "Alt+N in the points dialog started a new game")
    x.key("altgr+q")
    wait_until(lambda: name.text() == "@", 3, f"AltGr+Q to type '@' over the offered name "
               f"(the name is {name.text()!r})")
    x.type("Ada")
    wait_until(lambda: name.text() == "@Ada", 3, "the name '@Ada'")
    s.log("Alt+N typed nothing; AltGr+Q typed '@' over the selected name")

    # Back in the other program, OK pressed through the accessibility tree: the table too is
    # shown without the focus.
    v.focus(s, other.id, "other program's window")
    other.work()
    dialog.find("push button", "OK").press()
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    table_win = wait_until(table.window, 3, "the table's X window")
    time.sleep(1)
    s.log("the table is shown" + (" without the focus" if x.active_window() != table_win
                                  else ", and the window manager gave it the focus"))
    want = [("@Ada", str(HITS))] + [(f"Name{p}", "0") for p in range(1, 10)]
    for place, (who, points) in enumerate(want, 1):
        got = (table.find("text", f"Name of place {place}").text(),
               table.find("text", f"Points of place {place}").text())
        check(got == (who, points), f"place {place} of the table shows {got}, expected "
              f"{(who, points)}")
    shot = x.screenshot()
    shot.save(os.path.join(shots, "table-dark.png"))
    yellow = pixels.count_near(shot, table.find("text", "Name of place 1").extents(), "#FFFF00",
                               0.20)
    check(yellow >= 30, f"the new top row is not in yellow ({yellow} yellow pixels)")
    table.find("push button", "Exit").press()
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    expected = hiscore.table_file(["@Ada"] + hiscore.DEFAULT_NAMES[:9], [HITS] + [0] * 9)
    v.expect_file(s, game, expected, "after the table's Exit, pressed without the focus")

    wait_until(frame.enabled, 5, "the game window to be enabled again")
    frame.find("push button", "Exit").press()
    game.expect_exit(10, 0, "the game window's Exit")


def _legible(s, shot, rect, what, text=True):
    """A text box in green on black: its inside mostly black, some green text, nothing white."""
    bx, by, bw, bh = rect
    inner = (bx + 3, by + 3, bw - 6, bh - 6)
    black = pixels.count_near(shot, inner, "#000000", 0.10)
    green = pixels.count_near(shot, inner, "#00FF00", 0.25)
    white = pixels.count_near(shot, inner, "#FFFFFF", 0.10)
    area = inner[2] * inner[3]
    if not text:
        check(black >= area // 4, f"{what} is not black: {black} black pixels of {area}")
        return
    check(black >= area // 3 and green >= 20 and white == 0,
          f"{what} is not green on black: {black} black, {green} green, {white} white pixels "
          f"of {area}")


if __name__ == "__main__":
    sys.exit(e2e.main("desktop", body))
