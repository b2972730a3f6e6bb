# SPDX-License-Identifier: GPL-3.0-or-later
"""The turn on the high-score file where the file system does not cooperate.

A lock service that answers every request only after a minute (a FUSE mount, as an NFS server
whose lock service hangs): the game window comes 3 s after the splash click with one message,
every table Exit and the end of the game give up after 3 s, each with one message, the windows
answer meanwhile, and the given-up requests leave one thread and one descriptor, however many
turns there are. (The process itself then ends only once the file system answers or goes: the
kernel waits for it when it closes the file.)

A save held back in the middle (strace holds its write) while the file is renamed over, and then
while it is deleted: the score goes into the file now at that name, not into the one that was
replaced."""

import os
import sys
import time

from verorezdriver import e2e, hiscore, slowlocks, verorez as v
from verorezdriver.clock import Failure, check, now, wait_until

from files import (game_window, message, no_message, open_table, play_and_enter, table_names,
                   through_splash)

# Seconds the file system takes to answer a lock request: longer than the whole test, so that
# every turn meets the first request still unanswered.
DELAY = 120
WAIT = 3    # seconds the game waits for its turn

OLD_NAMES = [f"Old{p}" for p in range(1, 9)] + ["Low9", "Low10"]
OLD_POINTS = [45 - 5 * p for p in range(1, 9)] + [0, 0]
FRESH_NAMES = [f"Fresh{p}" for p in range(1, 9)] + ["Zero9", "Zero10"]
FRESH_POINTS = [90 - 10 * p for p in range(1, 9)] + [0, 0]
HOLD = 2.0  # seconds the save's write is held back


def answers_within(s, game, seconds, what):
    """The program answers the accessibility tree at once: its event loop runs."""
    t = now()
    frames = [f.name for f in s.a11y.frames(game)]
    took = now() - t
    check(took < seconds, f"{what}: the program took {took:.1f} s to answer the accessibility "
          f"bus: its windows are frozen")
    return frames


def file_state(game, path):
    """The program's threads, and its descriptors open on path."""
    threads = len(os.listdir(f"/proc/{game.pid}/task"))
    fds = 0
    for fd in os.listdir(f"/proc/{game.pid}/fd"):
        try:
            if os.readlink(f"/proc/{game.pid}/fd/{fd}") == path:
                fds += 1
        except OSError:
            pass
    return threads, fds


def timed_message(s, game, text, since, what):
    message(s, game, text, what)
    took = now() - since
    s.log(f"{what}: the message came {took:.1f} s after the request")
    check(WAIT - 0.5 < took < WAIT + 2.5, f"{what}: the message came {took:.1f} s after the "
          f"request, not after the {WAIT} s wait")


def slow_locks(s, verorez):
    why = slowlocks.available()
    if why:
        raise Failure(f"a FUSE file system cannot be mounted here ({why}); the test needs one")
    backing = s.new_dir("backing")
    mount = s.new_dir("slow")
    with open(os.path.join(backing, "Hiscore.dat"), "wb") as f:
        f.write(hiscore.table_file(OLD_NAMES, OLD_POINTS))
    path = os.path.join(mount, "Hiscore.dat")
    with slowlocks.mounted(s, backing, mount, DELAY):
        game = s.launch(verorez, cwd=mount, name="verorez-slowlocks")
        through_splash(s, game)
        clicked = now()
        # The load waits for its turn with the event loop running.
        time.sleep(1.0)
        answers_within(s, game, 1.0, "1 s into the wait at the start")
        time.sleep(0.8)
        answers_within(s, game, 1.0, "2 s into the wait at the start")
        timed_message(s, game, f'Could not read the high scores from "{path}": its file system '
                      f"did not answer the request to lock it within {WAIT} seconds.", clicked,
                      "a lock unanswered at the start")
        _, game_win = game_window(s, game)
        threads, fds = file_state(game, path)
        s.log(f"after the start: {threads} threads, {fds} descriptors on the file")

        for turn in (1, 2):
            table, table_win = open_table(s, game)
            check(table_names(table) == hiscore.DEFAULT_NAMES,
                  f"the table shows {table_names(table)}, not the defaults")
            s.x.key("alt+x")
            pressed = now()
            time.sleep(1.5)
            answers_within(s, game, 1.0, f"Exit {turn}, 1.5 s into its wait")
            timed_message(s, game, f'Could not save the high scores to "{path}": its file system '
                          f"did not answer the request to lock it within {WAIT} seconds. The "
                          "table keeps them, and its next Exit, or the end of the game, tries "
                          "again.", pressed, f"a lock unanswered at Exit {turn}")
            wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
            game_window(s, game)
            now_threads, now_fds = file_state(game, path)
            s.log(f"after Exit {turn}: {now_threads} threads, {now_fds} descriptors on the file")
            check(now_threads == threads and now_fds == 1,
                  f"after Exit {turn} the program has {now_threads} threads (after the start "
                  f"{threads}) and {now_fds} descriptors on the file: given-up turns leak them")

        # Alt+X owes the table a save: it waits its turn as well, says the scores are lost,
        # and ends the program.
        s.x.key("alt+x")
        pressed = now()
        timed_message(s, game, f'Could not save the high scores to "{path}": its file system did '
                      f"not answer the request to lock it within {WAIT} seconds. The scores "
                      "played since the last save are lost.", pressed,
                      "a lock unanswered at the end")
        wait_until(lambda: v.gone(s, game_win), 5, "the game window to close")
        s.log(f"the windows closed {now() - pressed:.1f} s after Alt+X")
    # The file system gone, the kernel lets the program's last close go.
    game.expect_exit(15, 0, "Alt+X with a save owed")
    with open(os.path.join(backing, "Hiscore.dat"), "rb") as f:
        check(f.read() == hiscore.table_file(OLD_NAMES, OLD_POINTS),
              "the stored table changed though no turn was had")


def held_save(s, game, path, table_win, replace, what):
    """Leaves the open table with its write held back, and replaces the file meanwhile."""
    with game.traced(path, "trace=pwrite64", f"inject=pwrite64:delay_enter={int(HOLD * 1e6)}"):
        s.x.key("alt+x")
        time.sleep(0.5)
        check(s.x.viewable(table_win), f"{what}: the save was not held back")
        replace()
        wait_until(lambda: v.gone(s, table_win), HOLD + 5, "the table window to close")
    no_message(s, game, 0.5)


def replaced_file(s, verorez):
    d = s.new_dir("replaced")
    path = os.path.join(d, "Hiscore.dat")
    with open(path, "wb") as f:
        f.write(hiscore.table_file(OLD_NAMES, OLD_POINTS))
    game = s.launch(verorez, cwd=d, name="verorez-replaced")
    through_splash(s, game)
    _, game_win = game_window(s, game)

    # A game without a hit: 0 points, place 9 of the stored table.
    table, table_win = play_and_enter(s, game, "Ada")
    check(table_names(table)[8] == "Ada", f"the table shows {table_names(table)}")
    v.focus(s, table_win, "table window")

    # Renamed over while the save writes: the score goes into the new file's table.
    def rename_over():
        with open(path + ".new", "wb") as f:
            f.write(hiscore.table_file(FRESH_NAMES, FRESH_POINTS))
        os.rename(path + ".new", path)

    held_save(s, game, path, table_win, rename_over, "a save whose file was renamed over")
    want = FRESH_NAMES[:8] + ["Ada", "Zero9"]
    v.expect_file(s, game, hiscore.table_file(want, FRESH_POINTS),
                  "a save whose file was renamed over")
    v.focus(s, game_win, "game window")
    table, table_win = open_table(s, game)
    check(table_names(table) == want, f"the table shows {table_names(table)} after the save, "
          "not the file's")

    # Deleted while the save writes: the file is made anew at its name, as after a removal
    # before an Exit, and nothing is said.
    def delete():
        os.unlink(path)

    held_save(s, game, path, table_win, delete, "a save whose file was deleted")
    got = game.file("Hiscore.dat")
    check(got is not None, "the save left no file at the name after it was deleted")
    check([hiscore.record_text(got, p) for p in range(3, 13)] == hiscore.DEFAULT_NAMES,
          f"after the delete the file holds {[hiscore.record_text(got, p) for p in range(3, 13)]}")
    v.focus(s, game_win, "game window")
    s.x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X after the replaced saves")


def body(s, verorez):
    t0 = now()
    slow_locks(s, verorez)
    s.log(f"slow locks met in {now() - t0:.1f} s")
    t0 = now()
    replaced_file(s, verorez)
    s.log(f"replaced files met in {now() - t0:.1f} s")


if __name__ == "__main__":
    sys.exit(e2e.main("locks", body))
