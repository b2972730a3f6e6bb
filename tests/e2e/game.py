# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game as a player plays it: New, hits on the wandering Verorez button, a pause, the
end of the 60 seconds, the points dialog (the disabled game window must ignore everything
meanwhile), the refused default name, a real name, the new row in the table and the saved
file."""

import sys
import time

from verorezdriver import e2e, hiscore, pixels, verorez as v
from verorezdriver.clock import check, now, wait_until

WANT_HITS = 5


def body(s, verorez):
    x = s.x
    game = s.launch(verorez, cwd=s.new_dir("run1"))
    frame, window = v.enter_game(s, game)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")
    exit_button = frame.find("push button", "Exit")
    s.log(f"game window 0x{window:x}")

    v.focus(s, window, "game window")
    t_new = x.key("alt+n")
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after Alt+N")
    s.log("New (Alt+N): the game runs")

    # Read the button's place and click its centre at once. It steps 18 px diagonally every
    # 150 ms, so some clicks come too late and miss; the counter tells the hits.
    clicks = 0
    while int(counter.text()) < WANT_HITS and now() - t_new < 45:
        bx, by, bw, bh = button.extents()
        check((bw, bh) == (57, 25), f"the Verorez button is {bw}x{bh}, expected 57x25")
        x.click(bx + bw // 2, by + bh // 2)
        clicks += 1
    time.sleep(0.5)  # the last click's hit, if it was one
    hits = int(counter.text())
    check(1 <= hits <= clicks, f"{clicks} clicks on the Verorez button scored {hits}")
    s.log(f"{hits} hits in {clicks} clicks")

    # Paused, the button and the countdown stand still and a click on the button scores
    # nothing.
    t_pause = x.key("alt+p")
    time.sleep(0.4)
    before = (button.extents(), timer.text())
    time.sleep(1.2)
    check(button.extents() == before[0], "the Verorez button moved during the pause")
    check(timer.text() == before[1],
          f"the countdown went on during the pause: {before[1]} then {timer.text()}")
    button.click()
    time.sleep(0.4)
    check(int(counter.text()) == hits,
          f"a click on the Verorez button during the pause changed the counter to "
          f"{counter.text()}")
    paused = x.key("alt+s") - t_pause
    s.log(f"paused for {paused:.1f} s: the button stood still and a click on it scored nothing")

    # The end of the game: the points dialog, 60 s of play after New.
    dialog = s.a11y.wait_frame(game, v.POINTS_TITLE, seconds=80)
    played = now() - t_new - paused
    s.log(f"the points dialog appeared after {played:.1f} s of play")
    # Start after a pause begins a fresh second, so up to one more second is fine.
    check(59.5 <= played <= 67, f"a game lasted {played:.1f} s of play, expected 60")
    dialog_win = wait_until(dialog.window, 3, "the points dialog's X window")
    check(x.geometry(dialog_win) == (166, 225, 472, 188),
          f"the points dialog's inside is {x.geometry(dialog_win)}, expected (166, 225, 472, "
          "188)")
    shown = dialog.find("text", "Points").text()
    check(shown == f"got {hits} points",
          f"the points dialog says {shown!r}, expected 'got {hits} points'")
    check(dialog.find("text", "Name").text() == "Your Name",
          f"the points dialog offers the name {dialog.find('text', 'Name').text()!r}")
    over = (counter.text(), timer.text())
    check(over[1] == "0", f"the countdown stopped at {over[1]!r}, not at 0")
    check(not frame.enabled(), "the game window is not disabled while the points dialog is up")

    # OK with the name untouched is refused with a message.
    v.focus(s, dialog_win, "points dialog")
    x.key("Return")
    message = s.a11y.wait_frame(game, v.MESSAGE_TITLE, seconds=5)
    message_win = wait_until(message.window, 3, "the message box's X window")
    check(message.find_all(name="Don't you want to change your name"),
          f"the message is not about the name: {message.dump()}")
    check(not _shown(s, game, v.TABLE_TITLE), "the table window opened for the name 'Your Name'")
    s.log("'Your Name' refused with a message")
    v.focus(s, message_win, "message box")
    x.key("Return")
    wait_until(lambda: v.gone(s, message_win), 5, "the message box to close")
    check(x.viewable(dialog_win), "the points dialog went away with the message box")

    # The disabled game window ignores every shortcut, its menu, its button, even the window
    # manager's close.
    file_before = game.file("Hiscore.dat")
    field = v.client_area(frame)
    on_field = (field[0] + 40, field[1] + field[3] - 40)

    def poke(what, action):
        action()
        time.sleep(0.4)
        check(game.running(), f"{what} ended the game while the points dialog was up")
        check(x.viewable(dialog_win), f"the points dialog went away after {what}")

    # A click on the greyed window: the window manager raises it and gives it the focus. The
    # dialog must come back over it and take the keyboard, or the player is stuck with a window
    # that takes no input.
    def gives_keyboard_back(waiting, what):
        wait_until(lambda: x.active_window() == waiting and x.above(waiting, window), 3,
                   f"the waiting window to come back over the greyed game window with the "
                   f"keyboard after {what}")

    for key in ("ctrl+q", "alt+x", "alt+n"):
        poke(f"{key} sent to the game window", lambda: x.send_key(window, key))
    poke("the window manager's close of the game window", lambda: x.close_window(window))
    poke("a click on the game window", lambda: x.click(*on_field))
    gives_keyboard_back(dialog_win, "a click on the game window")
    poke("a click on the Exit button", exit_button.click)
    gives_keyboard_back(dialog_win, "a click on the Exit button")
    file_menu = frame.find("menu item", "File")

    def file_then_x():
        file_menu.click()
        time.sleep(0.3)
        x.key("x")

    poke("a click on File, then x", file_then_x)
    check(not _shown(s, game, v.TABLE_TITLE), "a key typed after a click on the greyed game "
          "window opened the table")
    for key in ("ctrl+q", "alt+x", "alt+n"):
        poke(f"{key} typed after a click on the game window",
             lambda: (x.click(*on_field), time.sleep(0.3), x.key(key)))
    time.sleep(1)
    check((counter.text(), timer.text()) == over,
          f"the disabled game window's counter and countdown went from {over} to "
          f"{(counter.text(), timer.text())} (a new game started?)")
    check(game.file("Hiscore.dat") == file_before,
          "Hiscore.dat changed while the points dialog was up")
    s.log("the disabled game window ignored Ctrl+Q, Alt+X, Alt+N, its close, its Exit button "
          "and its menu, and every click on it gave the keyboard back to the points dialog")

    # OK drawn flat in its own green.
    ok = dialog.find("push button", "OK").extents()
    _flat(s, x.screenshot(), ok, (0, 255, 0), "the points dialog's OK")

    # A real name, typed by keys alone after one more click on the greyed window: every score
    # enters a fresh table, at the top.
    x.click(*on_field)
    gives_keyboard_back(dialog_win, "a click on the game window")
    x.key("ctrl+a")
    x.type("Tester")
    x.key("Return")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    table_win = wait_until(table.window, 3, "the table's X window")
    check(v.gone(s, dialog_win), "the points dialog stayed open beside the table window")
    want = [("Tester", str(hits))] + [(f"Name{p}", "0") for p in range(1, 10)]
    for place, (name, points) in enumerate(want, 1):
        got = (table.find("text", f"Name of place {place}").text(),
               table.find("text", f"Points of place {place}").text())
        check(got == (name, points),
              f"place {place} of the table shows {got}, expected {(name, points)}")
    time.sleep(0.5)
    shot = x.screenshot()
    s.keep("table.png", lambda: pixels.png(shot))
    # The new row is written in yellow, the others in dark grey on red.
    name1 = table.find("text", "Name of place 1").extents()
    points1 = table.find("text", "Points of place 1").extents()
    second = table.find("text", "Name of place 2").extents()
    last = table.find("text", "Points of place 10").extents()
    rest = (second[0], second[1], last[0] + last[2] - second[0], last[1] + last[3] - second[1])
    yellow = [pixels.count_near(shot, r, "#FFFF00", 0.20) for r in (name1, points1, rest)]
    check(yellow[0] >= 30 and yellow[1] >= 10,
          f"the table's top row is not in yellow (yellow pixels: name {yellow[0]}, points "
          f"{yellow[1]})")
    check(yellow[2] == 0, f"{yellow[2]} yellow pixels in the table's rows 2 to 10, where "
          "nothing is new")
    s.log("the new entry shows in yellow in the top row")
    _flat(s, shot, table.find("push button", "Exit").extents(), (255, 0, 0),
          "the table's Exit")

    # The table waits for its Exit as the dialog did for its OK: a click on the greyed game
    # window brings it back with the keyboard, and Alt+X is its Exit.
    x.click(*on_field)
    gives_keyboard_back(table_win, "a click on the game window")
    x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    expected = hiscore.table_file(["Tester"] + hiscore.DEFAULT_NAMES[:9], [hits] + [0] * 9)
    v.expect_file(s, game, expected, "after the table's Exit")

    # The game window is back, focused, and takes the player's input again: its Exit button
    # ends the game.
    wait_until(lambda: x.active_window() == window, 3, "the game window to get the focus back")
    check(frame.enabled(), "the game window is still disabled after the table's Exit")
    exit_button.click()
    game.expect_exit(10, 0, "the game window's Exit button")
    s.log("the game window's Exit button: the game ended with status 0")


def _flat(s, shot, rect, colour, what):
    """A button drawn in its own colour is flat: a column of its face just inside its edge is
    that colour from top to bottom, where a style's shaded face would change row by row."""
    bx, by, bw, bh = rect
    for column in (bx + 3, bx + bw - 4):
        found = {shot.getpixel((column, y))[:3] for y in range(by + 3, by + bh - 3)}
        check(found == {colour}, f"{what} is not flat {colour}: a column of its face holds "
              f"{sorted(found)[:6]}")
    s.log(f"{what} is drawn flat in its own colour")


def _shown(s, game, title):
    return any(f.name == title and f.showing() for f in s.a11y.frames(game))


if __name__ == "__main__":
    sys.exit(e2e.main("game", body))
