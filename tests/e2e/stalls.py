# SPDX-License-Identifier: GPL-3.0-or-later
"""A disk that stalls: a FUSE mount that holds one operation on Hiscore.dat for 5 s, as a disk
under heavy I/O, a USB stick or a network server does, for the open, a read, a write, the sync,
the look-up that checks the name still leads to the file, and the close.

    stalls.py load  VEROREZ ARTIFACTS   each stall at the hand-over's load
    stalls.py exit  VEROREZ ARTIFACTS   each stall at the table's Exit, then a close during one
    stalls.py copy  VEROREZ ARTIFACTS   a save whose file is replaced by a copy of itself

Throughout a stall the program answers the accessibility tree within half a second; a step
that passes its 3 s limit is told in one message that names it truly; a close during the stall
ends the game within 4 s; and the file holds each entry once, whatever was put back meanwhile."""

import os
import shutil
import sys
import time

from verorezdriver import e2e, hiscore, slowlocks, verorez as v
from verorezdriver.clock import Failure, check, now, wait_until

from files import (game_window, message, no_message, open_table, play_and_enter,
                   through_splash)

STALL = 5      # seconds an operation is held
LIMIT = 3      # seconds the game gives a step
ANSWER = 0.5   # seconds the program may take to answer the accessibility tree

OLD_NAMES = [f"Old{p}" for p in range(1, 9)] + ["Low9", "Low10"]
OLD_POINTS = [45 - 5 * p for p in range(1, 9)] + [0, 0]

# Each operation held, as the file system is asked for it, and the step the player is told of:
# (op, only after this op, words of the step, or None where the step is not given up on).
# The close's flush is waited for a moment only, and then goes on by itself: nothing to tell.
LOAD_STALLS = [
    ("open", None, "opening it"),
    ("read", None, "reading it"),
    ("write", None, "writing it"),
    ("fsync", None, "making sure it was written"),
    ("getattr", "fsync", "checking that it was still there"),
    ("flush", None, None),
]
EXIT_STALLS = LOAD_STALLS


def watch(s, game, seconds, what, until=None):
    """Asks the accessibility tree again and again for seconds (or until until() holds):
    the program must answer each time within ANSWER s. Returns the longest wait."""
    longest = 0.0
    end = now() + seconds
    while now() < end:
        t = now()
        s.a11y.frames(game)
        took = now() - t
        longest = max(longest, took)
        check(took < ANSWER, f"{what}: the program took {took:.2f} s to answer the "
              "accessibility bus: its windows are frozen")
        if until and until():
            break
        time.sleep(0.1)
    return longest


def showing_message(s, game):
    return any(f.name == v.MESSAGE_TITLE and f.showing() for f in s.a11y.frames(game))


def mounted(s, name):
    why = slowlocks.available()
    if why:
        raise Failure(f"a FUSE file system cannot be mounted here ({why}); the test needs one")
    backing = s.new_dir(f"{name}-backing")
    mount = s.new_dir(f"{name}-mount")
    return backing, mount


def expect_backing(s, backing, expected, what):
    with open(os.path.join(backing, "Hiscore.dat"), "rb") as f:
        got = f.read()
    diff = hiscore.difference(got, expected)
    check(diff is None, f"{what}: Hiscore.dat differs from the expected bytes: {diff}")
    s.log(f"{what}: Hiscore.dat holds the expected {len(got)} bytes")


def stall_at_load(s, verorez, op, after, words):
    what = f"{op} held at the load"
    backing, mount = mounted(s, f"load-{op}")
    with open(os.path.join(backing, "Hiscore.dat"), "wb") as f:
        f.write(hiscore.table_file(OLD_NAMES, OLD_POINTS))
    path = os.path.join(mount, "Hiscore.dat")
    with slowlocks.mounted(s, backing, mount, 0) as fs:
        game = s.launch(verorez, cwd=mount, name=f"verorez-load-{op}")
        v.splash(s, game)
        fs.stall(op, "Hiscore.dat", STALL, after)
        through_splash(s, game)
        clicked = now()
        longest = watch(s, game, STALL + 1, what,
                        until=lambda: words and showing_message(s, game))
        if words:
            took = now() - clicked
            check(LIMIT - 0.5 < took < LIMIT + 1.5, f"{what}: the message came {took:.1f} s "
                  f"after the click, not after the {LIMIT} s limit")
            text = (f'Could not read the high scores from "{path}": the disk did not answer '
                    f"within {LIMIT} seconds while {words}."
                    if op in ("open", "read") else
                    f'Could not update the high score file "{path}": the disk did not answer '
                    f"within {LIMIT} seconds while {words}.")
            message(s, game, text, what)
            longest = max(longest, watch(s, game, max(0, clicked + STALL + 0.5 - now()), what))
        _, game_win = game_window(s, game)
        if not words:
            no_message(s, game, 0.5)
        stalled = fs.stalled()
        check(any(o == op for o, _, _ in stalled), f"{what}: the file system held no {op} "
              f"(held: {stalled})")
        s.log(f"{what}: the longest the windows took to answer: {longest * 1000:.0f} ms")
        # The table as the game holds it goes back at its Exit: the stored one where it was
        # read, the stored one too where it was not (defaults never go over a stored table).
        open_table(s, game)
        s.x.key("alt+x")
        no_message(s, game, 1.0)
        v.focus(s, game_win, "game window")
        s.x.key("alt+x")
        game.expect_exit(10, 0, f"Alt+X after the {what}")
    expect_backing(s, backing, hiscore.table_file(OLD_NAMES, OLD_POINTS), what)


def stall_at_exit(s, verorez, op, after, words):
    what = f"{op} held at the table's Exit"
    backing, mount = mounted(s, f"exit-{op}")
    # Records 1 and 2 only: the game shows the defaults, which its first save writes.
    with open(os.path.join(backing, "Hiscore.dat"), "wb") as f:
        f.write(hiscore.table_file(OLD_NAMES, OLD_POINTS)[:256])
    path = os.path.join(mount, "Hiscore.dat")
    with slowlocks.mounted(s, backing, mount, 0) as fs:
        game = s.launch(verorez, cwd=mount, name=f"verorez-exit-{op}")
        through_splash(s, game)
        _, game_win = game_window(s, game)
        _, table_win = open_table(s, game)
        fs.stall(op, "Hiscore.dat", STALL, after)
        s.x.key("alt+x")
        pressed = now()
        longest = watch(s, game, STALL + 1, what,
                        until=lambda: words and showing_message(s, game))
        if words:
            took = now() - pressed
            check(LIMIT - 0.5 < took < LIMIT + 1.5, f"{what}: the message came {took:.1f} s "
                  f"after Alt+X, not after the {LIMIT} s limit")
            message(s, game, f'Could not save the high scores to "{path}": the disk did not '
                    f"answer within {LIMIT} seconds while {words}. The table keeps them, and "
                    "its next Exit, or the end of the game, tries again.", what)
        wait_until(lambda: v.gone(s, table_win), STALL + 2, "the table window to close")
        longest = max(longest, watch(s, game, max(0, pressed + STALL + 0.5 - now()), what))
        if not words:
            no_message(s, game, 0.5)
        s.log(f"{what}: the longest the windows took to answer: {longest * 1000:.0f} ms")
        # The end of the game tries the owed save once more: the disk answers now, and the
        # table is stored, once, without a word.
        v.focus(s, game_win, "game window")
        s.x.key("alt+x")
        game.expect_exit(10, 0, f"Alt+X after the {what}")
    expect_backing(s, backing, hiscore.table_file(hiscore.DEFAULT_NAMES, [0] * 10), what)


def close_during_stall(s, verorez):
    """The window manager's close of the game window while the table's save is held: the
    program waits for it no longer than its limit, says the scores are lost, and is gone."""
    what = "a close during a held write"
    backing, mount = mounted(s, "close")
    with open(os.path.join(backing, "Hiscore.dat"), "wb") as f:
        f.write(hiscore.table_file(OLD_NAMES, OLD_POINTS)[:256])
    path = os.path.join(mount, "Hiscore.dat")
    with slowlocks.mounted(s, backing, mount, 0) as fs:
        game = s.launch(verorez, cwd=mount, name="verorez-close")
        through_splash(s, game)
        _, game_win = game_window(s, game)
        open_table(s, game)
        fs.stall("write", "Hiscore.dat", 30)
        s.x.key("alt+x")
        time.sleep(1.0)
        v.focus(s, game_win, "game window")
        s.x.key("alt+F4")
        closed = now()
        watch(s, game, LIMIT + 1.5, what, until=lambda: showing_message(s, game))
        took = now() - closed
        check(took < 4, f"{what}: the message came {took:.1f} s after the close")
        message(s, game, f'Could not save the high scores to "{path}": the disk did not answer '
                f"within {LIMIT} seconds while writing it. The scores played since the last "
                "save are lost.", what)
        game.expect_exit(4, 0, what)
        s.log(f"{what}: the message came {took:.1f} s after the close; gone "
              f"{now() - closed:.1f} s after it")


def copy_of_itself(s, verorez):
    """A save whose file is replaced by a copy of itself while its sync is held (a backup or
    sync tool writing the same bytes back): the new entry is stored once, and nothing said."""
    what = "a save whose file was put back as a copy of itself"
    d = s.new_dir("copy")
    path = os.path.join(d, "Hiscore.dat")
    with open(path, "wb") as f:
        f.write(hiscore.table_file(OLD_NAMES, OLD_POINTS))
    game = s.launch(verorez, cwd=d, name="verorez-copy")
    through_splash(s, game)
    _, game_win = game_window(s, game)
    _, table_win = play_and_enter(s, game, "Ada")
    v.focus(s, table_win, "table window")
    with game.traced(path, "trace=fdatasync", "inject=fdatasync:delay_enter=2000000"):
        s.x.key("alt+x")
        time.sleep(0.7)
        check(s.x.viewable(table_win), f"{what}: the save was not held back")
        shutil.copyfile(path, path + ".copy")
        os.rename(path + ".copy", path)
        wait_until(lambda: v.gone(s, table_win), 10, "the table window to close")
    no_message(s, game, 0.5)
    # A game without a hit: 0 points, place 9.
    want = OLD_NAMES[:8] + ["Ada", "Low9"]
    want_points = OLD_POINTS
    v.expect_file(s, game, hiscore.table_file(want, want_points), what)
    v.focus(s, game_win, "game window")
    s.x.key("alt+x")
    game.expect_exit(10, 0, f"Alt+X after {what}")
    v.expect_file(s, game, hiscore.table_file(want, want_points), f"{what}, after the end")


def body_for(part):
    def body(s, verorez):
        if part == "load":
            for op, after, words in LOAD_STALLS:
                stall_at_load(s, verorez, op, after, words)
        elif part == "exit":
            for op, after, words in EXIT_STALLS:
                stall_at_exit(s, verorez, op, after, words)
            close_during_stall(s, verorez)
        else:
            copy_of_itself(s, verorez)
    return body


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in ("load", "exit", "copy"):
        sys.stderr.write(f"usage: {sys.argv[0]} load|exit|copy VEROREZ ARTIFACTS\n")
        sys.exit(2)
    sys.exit(e2e.main(f"stalls-{sys.argv[1]}", body_for(sys.argv[1]), argv=sys.argv[2:]))
