# SPDX-License-Identifier: GPL-3.0-or-later
"""Two copies of the game share one high-score file, and their saves overlap: the first copy's
table write is held back two seconds by strace, in the middle of its save, while the second
leaves its table with the score it has just played. The second waits its turn and enters its
score into the table the first wrote: no score is lost, and neither copy says a word."""

import os
import sys
import time

from verorezdriver import e2e, hiscore, verorez as v
from verorezdriver.clock import check, now, wait_until

from files import game_window, no_message, open_table, table_names, through_splash

HOLD = 2.0  # seconds the first copy's write is held back

# A stored table whose last two places hold 0 points, so that a game without a hit enters it.
STORED_NAMES = [f"Old{p}" for p in range(1, 9)] + ["Low9", "Low10"]
STORED_POINTS = [45 - 5 * p for p in range(1, 9)] + [0, 0]



def body(s, verorez):
    d = s.new_dir("shared")
    path = os.path.join(d, "Hiscore.dat")
    with open(path, "wb") as f:
        f.write(hiscore.table_file(STORED_NAMES, STORED_POINTS))

    player = s.launch(verorez, cwd=d, name="verorez-player")
    through_splash(s, player)
    _, player_win = game_window(s, player)
    other = s.launch(verorez, cwd=d, name="verorez-other")
    through_splash(s, other)
    _, other_win = game_window(s, other)
    no_message(s, player, 0.3)
    no_message(s, other, 0.3)

    # The player plays a game without a hit: 0 points, place 9 of the stored table.
    v.focus(s, player_win, "the player's game window")
    s.x.key("alt+n")
    dialog = s.a11y.wait_frame(player, v.POINTS_TITLE, seconds=80)
    dialog_win = wait_until(dialog.window, 3, "the points dialog's X window")
    v.focus(s, dialog_win, "points dialog")
    s.x.key("ctrl+a")
    s.x.type("Ada")
    s.x.key("Return")
    table = s.a11y.wait_frame(player, v.TABLE_TITLE, seconds=5)
    player_table = wait_until(table.window, 3, "the player's table window")
    want = STORED_NAMES[:8] + ["Ada", "Low9"]
    check(table_names(table) == want, f"the player's table shows {table_names(table)}")

    # The other copy shows the table it loaded and leaves it; its write is held back.
    v.focus(s, other_win, "the other copy's game window")
    _, other_table = open_table(s, other)
    with other.traced(path, "trace=pwrite64",
                      f"inject=pwrite64:delay_enter={int(HOLD * 1e6)}"):
        s.x.key("alt+x")
        t_other = now()
        time.sleep(0.3)
        check(s.x.viewable(other_table), "the other copy's save was not held back")
        v.focus(s, player_table, "the player's table window")
        s.x.key("alt+x")
        t_player = now()
        check(t_player - t_other < HOLD - 0.3,
              f"the player's Exit came {t_player - t_other:.1f} s after the other's: the saves "
              "did not overlap")
        wait_until(lambda: v.gone(s, player_table), HOLD + 5, "the player's table to close")
        closed = now() - t_other
        wait_until(lambda: v.gone(s, other_table), HOLD + 5, "the other copy's table to close")
    s.log(f"the player's Exit came {t_player - t_other:.1f} s into the other copy's held "
          f"save and ended {closed:.1f} s after its start")
    v.expect_file(s, player, hiscore.table_file(want, STORED_POINTS[:8] + [0, 0]),
                  "after the overlapping saves")
    no_message(s, player, 0.5)
    no_message(s, other, 0.1)
    check(closed >= HOLD - 0.1, f"the player's save ended {closed:.1f} s after the other's began, "
          f"inside its {HOLD} s hold: it did not wait its turn")

    # Each copy shows the table on disk from now on.
    v.focus(s, other_win, "the other copy's game window")
    table, table_win = open_table(s, other)
    check(table_names(table) == STORED_NAMES,
          f"the other copy's table shows {table_names(table)} before it saves again")
    s.x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the other copy's table to close")
    table, table_win = open_table(s, other)
    check(table_names(table) == want, f"the other copy's table shows {table_names(table)} after "
          "its save, not the table on disk")
    s.x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the other copy's table to close")
    v.expect_file(s, other, hiscore.table_file(want, STORED_POINTS[:8] + [0, 0]),
                  "after the other copy's next save")
    v.focus(s, other_win, "the other copy's game window")
    s.x.key("alt+x")
    other.expect_exit(10, 0, "Alt+X in the other copy")
    v.focus(s, player_win, "the player's game window")
    s.x.key("alt+x")
    player.expect_exit(10, 0, "Alt+X in the player's copy")


if __name__ == "__main__":
    sys.exit(e2e.main("copies", body))
