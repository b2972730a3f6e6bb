# SPDX-License-Identifier: GPL-3.0-or-later
"""Odd high-score files, met by the real program on a real file system: a named pipe where the
file should be (no hang, one message, the pipe left as it is), a file the player cannot read at
start (its Exit must not write defaults over the stored table), a file-size limit that a
write crosses (one message, the game plays on), a disk that fails the save's sync (the save is
taken back and the player told, or told what the file may hold when even that fails), and a
kill in the middle of a save (the old table survives whole, nothing stray is left)."""

import os
import stat
import sys
import time

from verorezdriver import e2e, hiscore, verorez as v
from verorezdriver.clock import check, now, wait_until
from verorezdriver.session import nobody

OLD_NAMES = [f"Old{p}" for p in range(1, 11)]
OLD_POINTS = [55 - 5 * p for p in range(1, 11)]


def old_file():
    """A stored table, and a record 23 that belongs to nobody."""
    return hiscore.table_file(OLD_NAMES, OLD_POINTS) + hiscore.record("keep me")


def message(s, game, text, what):
    """Waits for one of the program's message boxes, checks its text, and closes it with
    Enter."""
    box = s.a11y.wait_frame(game, v.MESSAGE_TITLE, seconds=10)
    window = wait_until(box.window, 3, "the message box's X window")
    check(box.find_all(name=text), f"{what}: the message is not {text!r}: {box.dump()}")
    v.focus(s, window, "message box")
    s.x.key("Return")
    wait_until(lambda: v.gone(s, window), 5, "the message box to close")
    s.log(f"{what}: {text!r}")


def through_splash(s, game):
    """Clicks the splash window away; the game window loads (and may say something first)."""
    splash = v.splash(s, game)
    sx, sy, _, _ = splash.extents()
    s.x.click(sx + 900, sy + 700)


def game_window(s, game):
    frame = v.game_window(s, game, seconds=10)
    window = wait_until(frame.window, 5, "the game window's X window")
    v.focus(s, window, "game window")
    return frame, window


def open_table(s, game):
    s.x.key("ctrl+h")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    window = wait_until(table.window, 3, "the table's X window")
    v.focus(s, window, "table window")
    return table, window


def table_names(table):
    return [table.find("text", f"Name of place {p}").text() for p in range(1, 11)]


def play_and_enter(s, game, name):
    """A game without a hit from New to its end, the name typed into the score dialog; returns
    the table window that shows the new entry, as frame and X window."""
    s.x.key("alt+n")
    dialog = s.a11y.wait_frame(game, v.POINTS_TITLE, seconds=80)
    dialog_win = wait_until(dialog.window, 3, "the points dialog's X window")
    v.focus(s, dialog_win, "points dialog")
    s.x.key("ctrl+a")
    s.x.type(name)
    s.x.key("Return")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    return table, wait_until(table.window, 3, "the table window")


def no_message(s, game, seconds=1.0):
    time.sleep(seconds)
    shown = [f for f in s.a11y.frames(game) if f.name == v.MESSAGE_TITLE and f.showing()]
    check(not shown, f"an unexpected message: {[f.dump() for f in shown]}")


def named_pipe(s, verorez):
    d = s.new_dir("pipe")
    path = os.path.join(d, "Hiscore.dat")
    os.mkfifo(path)
    game = s.launch(verorez, cwd=d, name="verorez-pipe")
    through_splash(s, game)
    message(s, game, f'Could not read the high scores from "{path}": it is a named pipe, not '
            "a regular file.", "a named pipe at start")
    game_window(s, game)
    table, table_win = open_table(s, game)
    check(table_names(table) == hiscore.DEFAULT_NAMES,
          f"the table shows {table_names(table)}, not the defaults")
    s.x.key("alt+x")
    message(s, game, f'Could not save the high scores to "{path}": the file that is there '
            "could not be read (it is a named pipe, not a regular file), so it is left as it "
            "is.", "a named pipe at the table's Exit")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    check(stat.S_ISFIFO(os.lstat(path).st_mode), "the named pipe was replaced")
    check(os.listdir(d) == ["Hiscore.dat"], f"files left beside it: {os.listdir(d)}")
    game_window(s, game)  # the keys go to the game window once it is active again
    s.x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X after a named pipe")


def unreadable_then_readable(s, verorez):
    player = nobody()
    d = s.new_dir("unreadable", owner=player)
    path = os.path.join(d, "Hiscore.dat")
    with open(path, "wb") as f:
        f.write(old_file())
    os.chown(path, *player)
    os.chmod(path, 0o200)
    game = s.launch(verorez, cwd=d, user=player, name="verorez-unreadable")
    through_splash(s, game)
    message(s, game, f'Could not read the high scores from "{path}": you have no permission '
            "to read it.", "an unreadable file at start")
    game_window(s, game)
    os.chmod(path, 0o600)  # readable again before the table is left

    table, table_win = open_table(s, game)
    check(table_names(table) == hiscore.DEFAULT_NAMES,
          f"the table shows {table_names(table)}, not the defaults it was loaded with")
    s.x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    no_message(s, game)
    v.expect_file(s, game, old_file(), "the table's Exit after an unreadable start")
    table, table_win = open_table(s, game)
    check(table_names(table) == OLD_NAMES,
          f"the table shows {table_names(table)} after the save, not the stored table")
    s.x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    game_window(s, game)
    s.x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X after an unreadable start")


def kill_mid_save(s, verorez, when):
    """Arms a kill at the save's write number `when` to the file. The file must then hold the
    table before the save or the table after it, whole: never a mix."""
    d = s.new_dir(f"kill{when}")
    path = os.path.join(d, "Hiscore.dat")
    with open(path, "wb") as f:
        f.write(old_file())
    game = s.launch(verorez, cwd=d, name=f"verorez-kill{when}")
    through_splash(s, game)
    game_window(s, game)
    table, table_win = open_table(s, game)
    # Another table on disk, so that the save (of the Old table the game loaded) changes it.
    before = hiscore.table_file([f"Zed{p}" for p in range(1, 11)], [9] * 10) + \
        hiscore.record("someone's")
    with open(path, "wb") as f:
        f.write(before)
    after = before[:256] + old_file()[256:2816] + before[2816:]
    with game.traced(path, "trace=pwrite64,write",
                     f"inject=pwrite64,write:signal=KILL:when={when}"):
        s.x.key("alt+x")
        wait_until(lambda: not game.running() or v.gone(s, table_win), 5,
                   "the table's save to end, one way or the other")
        killed = not game.running()
    disk = game.file("Hiscore.dat")
    check(disk in (before, after), f"a kill armed at write {when} of the save left a file that "
          f"is neither the table before it nor after it: {hiscore.difference(disk, before)} / "
          f"{hiscore.difference(disk, after)}")
    check(sorted(os.listdir(d)) == ["Hiscore.dat"],
          f"a kill in the middle of a save left {sorted(os.listdir(d))}")
    s.log(f"a kill armed at write {when} of the save: "
          + ("killed, the table before it kept" if killed else "the save was whole by then"))
    if not killed:
        s.x.key("alt+x")
        game.expect_exit(10, 0, "Alt+X after the save")
        return killed

    check(game.wait(5) == -9, f"the game ended with status {game.status}, not killed")
    again = s.launch(verorez, cwd=d, name=f"verorez-after-kill{when}")
    through_splash(s, again)
    game_window(s, again)
    no_message(s, again, 0.3)
    table, table_win = open_table(s, again)
    check(table_names(table) == [f"Zed{p}" for p in range(1, 11)],
          f"after the kill the table shows {table_names(table)}, not the stored one")
    s.x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    s.x.key("alt+x")
    again.expect_exit(10, 0, "Alt+X after the kill")
    check(sorted(os.listdir(d)) == ["Hiscore.dat"], f"files beside it: {sorted(os.listdir(d))}")
    return killed


def size_limit(s, verorez):
    """A file-size limit (ulimit -f) that the first write crosses part way: the game says so and
    plays on, and takes back the file it had begun."""
    d = s.new_dir("sizelimit")
    path = os.path.join(d, "Hiscore.dat")
    game = s.launch("/usr/bin/prlimit", cwd=d, args=("--fsize=200", verorez),
                    name="verorez-sizelimit")
    through_splash(s, game)
    message(s, game, f'Could not create the high score file "{path}": the file would grow past '
            "the allowed size.", "a file-size limit at start")
    game_window(s, game)
    check(os.listdir(d) == [], f"files left after the failed first write: {os.listdir(d)}")
    s.x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X under a file-size limit")


def sync_error(s, verorez, again):
    """An EIO from fdatasync after the table's write, as from a failing disk; with `again`, also
    from the sync that puts back what the file held."""
    d = s.new_dir("syncerror-again" if again else "syncerror")
    path = os.path.join(d, "Hiscore.dat")
    with open(path, "wb") as f:
        f.write(hiscore.stamp_file())  # no table yet: the save would make the file longer
    game = s.launch(verorez, cwd=d, name="verorez-syncerror")
    through_splash(s, game)
    game_window(s, game)
    table, table_win = open_table(s, game)
    check(game.file("Hiscore.dat") == hiscore.stamp_file(), "the load changed the file")
    when = "" if again else ":when=1"
    with game.traced(path, "trace=fdatasync", f"inject=fdatasync:error=EIO{when}"):
        s.x.key("alt+x")
        if again:
            message(s, game, f'Could not save the high scores to "{path}" for sure: the disk '
                    "reported a read or write error, and again when the table before was put "
                    "back. The file may hold the new table or the one before.",
                    "an EIO on the save's sync and on its undo")
        else:
            message(s, game, f'Could not save the high scores to "{path}": the disk reported '
                    "a read or write error.", "an EIO on the save's sync")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    if not again:
        v.expect_file(s, game, hiscore.stamp_file(), "the save taken back after its sync failed")
    # The disk works again: the next Exit saves. (Clicked: right after a message box, a
    # typed Alt+X is at times not taken as the access key.)
    frame, _ = game_window(s, game)
    table, table_win = open_table(s, game)
    table.find("push button", "Exit").click()
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    no_message(s, game, 0.5)
    v.expect_file(s, game, hiscore.default_table(), "the next Exit with a working disk")
    frame.find("push button", "Exit").click()
    game.expect_exit(10, 0, "Exit after a failed sync")



def body(s, verorez):
    t0 = now()
    named_pipe(s, verorez)
    size_limit(s, verorez)
    unreadable_then_readable(s, verorez)
    sync_error(s, verorez, again=False)
    sync_error(s, verorez, again=True)
    # At the first write the save is killed before it changed anything. A save made of more than
    # one write would be killed at its second, half done: this one has none, and must be whole.
    check(kill_mid_save(s, verorez, 1), "the save made no write to be killed at")
    kill_mid_save(s, verorez, 2)
    s.log(f"all odd files met in {now() - t0:.1f} s")


if __name__ == "__main__":
    sys.exit(e2e.main("files", body, guest=nobody()))
