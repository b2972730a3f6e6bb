# SPDX-License-Identifier: GPL-3.0-or-later
"""A game played with the screen reader Orca listening and a keyboard with a second group
(us,ru; Caps Lock switches): what Orca says when the points dialog opens (the end of the time,
the score, what to type, and the offered name once, whole), when a letter of the Russian group
is typed into the name box (which keeps its offered name, selected, and says why beside the box,
over no control), and when the table opens (the new entry, after Ctrl+A and a name typed over
the selection); the countdown read on demand by Orca's flat review; the accessibility tree a
screen reader walks (labels tied to their boxes, no decorative lines); and the file, which holds
the name typed in the end."""

import sys
import time

from verorezdriver import e2e, hiscore, orca, verorez as v
from verorezdriver.clock import check, wait_until

RUSSIAN_A_KEY = "a"  # the key that types Cyrillic ef in the Russian group
REFUSAL = "cannot be stored"


def body(s, verorez):
    x = s.x
    x.set_layout("us,ru", "grp:caps_toggle")  # Caps Lock: ISO_Next_Group
    reader = orca.ScreenReader(s)
    game = s.launch(verorez, cwd=s.new_dir("run1"))
    frame, window = v.enter_game(s, game)

    # The tree: each box of the column is named by its label, and the play field holds its
    # controls only, not the lines that frame it.
    for box, label in (("Counter", "Counter:"), ("Timer", "Timer:")):
        labels = frame.find("text", box).labelled_by()
        check(labels == [label], f"the {box} box is labelled by {labels}, not {label!r}")
    field = [c for c in frame.children() if c.role == "filler"]
    check(len(field) == 1, f"the game window holds {len(field)} client areas")
    inside = [(c.role, c.name) for c in field[0].children()]
    check(all(name for _, name in inside),
          f"the play field holds unnamed controls a screen reader would read: {inside}")
    s.log(f"the game window's controls in the tree: {inside}")

    # A game of no hits, left to run out; the countdown reads in the tree as it goes.
    v.focus(s, window, "game window")
    x.key("alt+n")
    timer = frame.find("text", "Timer")
    wait_until(lambda: timer.text() == "58", 4, "the countdown to run")
    # Read on demand: Orca's flat review reads the window line by line (keypad 8 the current
    # line, 9 the one below, 7 the one above), the countdown among them. Its first line is where
    # Orca's focus stands, which a busy machine leaves on the frame or moves to a button: the
    # walk goes down to the foot, then up to the menu bar, and so passes every line.
    mark = reader.mark()
    heard = lambda: [u for u in reader.spoken()[mark:] if _countdown(u)]
    x.key("KP_Up")
    for key in ["KP_Prior"] * 10 + ["KP_Home"] * 14:
        time.sleep(0.3)
        if heard():
            break
        x.key(key)
    read = wait_until(heard, 30, "Orca's flat review to read the countdown")
    s.log(f"Orca's flat review read the countdown: {read[0]!r}")
    mark = reader.mark()
    dialog = s.a11y.wait_frame(game, v.POINTS_TITLE, seconds=70)
    dialog_win = wait_until(dialog.window, 3, "the points dialog's X window")
    v.focus(s, dialog_win, "points dialog")
    said = reader.wait_said("got 0 points", 30, since=mark)
    check("Time is up" in said and "Type your name and press Enter" in said,
          f"when the points dialog opened Orca said {said!r}")
    # The offered name once, whole: no second reading of its selection, cut short or not.
    time.sleep(2)
    heard = reader.spoken()[mark:]
    names = [u for u in heard if "Your Nam" in u]
    check(len(names) == 1 and "Your Name" in names[0],
          f"when the points dialog opened Orca said the name {len(names)} times: {heard!r}")
    s.log(f"Orca, as the points dialog opens: {heard!r}")

    # A letter of the Russian group: the name box keeps the offered name, selected, and the
    # player hears and sees why.
    name = dialog.find("text", "Name")
    x.key("ISO_Next_Group")
    mark = reader.mark()
    x.key(RUSSIAN_A_KEY)
    tip = wait_until(lambda: _notification(dialog), 3, "a message at the name box")
    check(REFUSAL in tip.name and '"\u0444"' in tip.name,
          f"the message at the name box says {tip.name!r}")
    # It hides no control: OK can be pressed while it is up.
    place = tip.extents()
    for control in (name, dialog.find("push button", "OK"), dialog.find("text", "Points")):
        check(not _overlap(place, control.extents()),
              f"the message at {place} covers {control} at {control.extents()}")
    refusal = reader.wait_said(REFUSAL, 30, since=mark)
    check(name.text() == "Your Name" and name.selection() == (0, 9),
          f"after a Cyrillic letter the name box holds {name.text()!r}, selected "
          f"{name.selection()}")
    s.log(f"a Cyrillic letter changed nothing; Orca said {refusal!r}")
    x.key(RUSSIAN_A_KEY)
    time.sleep(0.3)
    check(name.text() == "Your Name", f"a second Cyrillic letter left {name.text()!r}")

    # Back to the Latin group: the name goes in (over the whole box, selected by Ctrl+A), and
    # the table says where.
    x.key("ISO_Next_Group")
    x.key("End")
    x.key("ctrl+a")
    wait_until(lambda: name.selection() == (0, 9), 3, "Ctrl+A to select the name")
    x.type("Ada")
    wait_until(lambda: name.text() == "Ada", 3, "the name box to hold 'Ada'")
    mark = reader.mark()
    x.key("Return")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    table_win = wait_until(table.window, 3, "the table's X window")
    v.focus(s, table_win, "table window")
    said = reader.wait_said("New entry at place 1: Ada, 0 points.", 30, since=mark)
    s.log(f"Orca, as the table opens: {said!r}")
    x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    expected = hiscore.table_file(["Ada"] + hiscore.DEFAULT_NAMES[:9], [0] * 10)
    v.expect_file(s, game, expected, "after the table's Exit")
    x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X in the game window")


def _countdown(utterance):
    """Whether a line read out holds a running countdown: a number of 1 to 59 (the counter
    stays at 0 in this game), alone or beside the wandering button's caption."""
    return any(w.isdigit() and 1 <= int(w) <= 59 for w in utterance.split())


def _notification(dialog):
    found = dialog.find_all("notification", showing=True)
    return found[0] if found else None


def _overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


if __name__ == "__main__":
    sys.exit(e2e.main("reader", body, sound=True))
