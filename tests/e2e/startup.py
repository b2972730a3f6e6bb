# SPDX-License-Identifier: GPL-3.0-or-later
"""The first start in an empty directory: the splash window builds its logo piece by piece, a
click hands over to the game window, which writes a fresh high-score file; the table window
saves the default table; Alt+X ends the game."""

import sys
import time

from verorezdriver import e2e, hiscore, pixels, verorez as v
from verorezdriver.clock import check, now, wait_until

# The logo's states in turn, as (first piece, second piece, name) lit.
LOGO_ORDER = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (1, 1, 1)]


def in_order(states):
    """True when the states come in LOGO_ORDER's order, any of them possibly skipped (a slow
    look may miss one): any other means a piece came out of turn or went away again."""
    last = -1
    for s in states:
        if s not in LOGO_ORDER or LOGO_ORDER.index(s) <= last:
            return False
        last = LOGO_ORDER.index(s)
    return True


def changes(states):
    out = []
    for s in states:
        if not out or out[-1] != s:
            out.append(s)
    return out


def body(s, verorez):
    x = s.x
    # The splash stays out of the task bar from its first map on, never shown there for a moment.
    s.watcher.follow_states()
    s.watcher.start()
    game = s.launch(verorez, cwd=s.new_dir("run1"))
    splash = v.splash(s, game)
    t_splash = now()
    splash_win = wait_until(splash.window, 3, "the splash window's X window")
    # A fixed frame with a close button only, covering the work area as a maximized window
    # would: nothing to move, resize or maximize it with (openbox keeps minimizing, whatever a
    # window asks).
    v.expect_fixed_splash(x, splash_win)
    sx, sy, _, _ = splash.extents()

    # The three logo pieces come one a second: the letter, then the ring, then the name
    # beneath. The accessibility tree says which pictures are shown; the screen, whether they
    # are drawn. Screenshots are kept and read once every piece's place is known.
    shots, shown = [], []
    while True:
        pictures = {p.name: p for p in splash.find_all(role="image", showing=True)}
        shown.append(tuple(int(n in pictures) for n in v.LOGO))
        shots.append(x.screenshot((0, 0, 640, 480)))
        if shown[-1] == (1, 1, 1):
            break
        check(now() - t_splash < 5,
              f"the logo is not complete 5 s after the splash window appeared (shown: "
              f"{changes(shown)})")
        time.sleep(0.2)
    places = {n: pictures[n].extents() for n in v.LOGO}

    def lit(image, name):
        # Each piece is looked at where the others never reach.
        others = [places[o] for o in v.LOGO if o != name]
        return int(pixels.count_lit(image, places[name], exclude=others) > 50)

    drawn = [tuple(lit(img, n) for n in v.LOGO) for img in shots]
    s.keep("logo-last.png", lambda: pixels.png(shots[-1]))
    s.log(f"logo pieces shown in turn: {changes(shown)}, drawn: {changes(drawn)}")
    check(in_order(changes(shown)),
          f"the logo pictures were shown in the wrong order: {changes(shown)}")
    check(in_order(changes(drawn)),
          f"the logo pieces were drawn in the wrong order: {changes(drawn)}")
    check(drawn[-1] == (1, 1, 1), f"the finished logo is not all drawn: {drawn[-1]}")

    # Seconds after its first map, every value the splash window's state took from then on.
    skip = "_NET_WM_STATE_SKIP_TASKBAR"
    states = [(t, sorted(a)) for t, mapped, a in s.watcher.states(splash_win) if mapped]
    states = [(round(t - states[0][0], 3), a) for t, a in states]
    check(states and all(skip in a for _, a in states),
          f"the splash window is not kept out of the task bar from its first map on: its "
          f"_NET_WM_STATE went {states}")
    s.log(f"the splash window's _NET_WM_STATE from its first map on: {states}")

    # A click hands over long before the splash window's own 8 seconds.
    time.sleep(0.3)
    x.click(sx + 900, sy + 700)
    frame = v.game_window(s, game, seconds=2)
    after = now() - t_splash
    check(after < 7, f"the game window came {after:.1f} s after the splash window: not "
          "through the click")
    window = wait_until(frame.window, 3, "the game window's X window")
    wait_until(lambda: v.gone(s, splash_win), 3, "the splash window to go once the game window "
               "is shown")
    # The desktop never shows through between the two: the game window (its frame too) is
    # mapped before the splash window is unmapped.
    overlap = v.expect_game_first(s, splash_win, window)
    s.log(f"the game window was mapped {overlap * 1000:.0f} ms before the splash window was "
          "unmapped")
    check(x.is_maximized(window), "the game window is not maximized")
    # A task bar or a switcher finds the icon in the size it draws, the design's 16-colour
    # 32 x 32 among them.
    wanted = [(n, n) for n in (16, 22, 24, 32, 48, 64, 128, 256)]
    wait_until(lambda: sorted(x.icon_sizes(window)) == wanted, 3,
               f"the game window's icon in every size {wanted} (it has "
               f"{sorted(x.icon_sizes(window))})")
    s.log(f"a click handed over to the game window {after:.1f} s after the splash window "
          "appeared")

    # Loading the game window wrote a fresh file: an empty record and the maker's stamp.
    wait_until(lambda: game.file("Hiscore.dat"), 3, "Hiscore.dat")
    v.expect_file(s, game, hiscore.stamp_file(), "a first start")

    # The game window as it opens: the Verorez button at its starting place on the black
    # field, zeros and sixty in green digits in the counter and countdown.
    v.focus(s, window, "game window")
    cx, cy, _, _ = v.client_area(frame)
    button = frame.find("push button", "Verorez!")
    bx, by, bw, bh = button.extents()
    check((bx - cx, by - cy, bw, bh) == (312, 208, 57, 25),
          f"the Verorez button is {bw}x{bh} at ({bx - cx},{by - cy}) in the window, expected "
          "57x25 at (312,208)")
    time.sleep(0.3)
    shot = x.screenshot()
    s.keep("game-window.png", lambda: pixels.png(shot))
    face = pixels.count_near(shot, (bx + 2, by + 2, bw - 4, bh - 4), "#FFFFFF", 0.25)
    check(face >= (bw - 4) * (bh - 4) // 2,
          f"the Verorez button is not drawn where it is ({face} light pixels)")
    for name, want in (("Counter", "0"), ("Timer", "60")):
        box = frame.find("text", name)
        check(box.text() == want, f"the {name} box holds {box.text()!r}, expected {want!r}")
        green = pixels.count_near(shot, box.extents(), "#00FF00", 0.25)
        check(green >= 20, f"no green digits in the {name} box ({green} green pixels)")
    s.log("the game window shows the button at its start, 0 and 60 in green digits")

    # The splash window's own 8-s timer still fires after a click and brings the game window
    # to the front, over the table window if that is open; let it pass first.
    while now() - t_splash < 8.5:
        time.sleep(0.1)
    check(v.gone(s, splash_win), "the splash window came back at its 8-s mark")
    check(not any(f.showing() and f.find_all(role="image") for f in s.a11y.frames(game)),
          "the logo is shown again at the splash window's 8-s mark")
    v.focus(s, window, "game window")

    x.key("ctrl+h")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    table_win = wait_until(table.window, 3, "the table's X window")
    time.sleep(0.3)
    shot = x.screenshot()
    s.keep("table.png", lambda: pixels.png(shot))
    # Ten rows of red boxes holding the default names, none of them new (no yellow).
    for place in range(1, 11):
        name = table.find("text", f"Name of place {place}")
        points = table.find("text", f"Points of place {place}")
        check((name.text(), points.text()) == (f"Name{place}", "0"),
              f"place {place} of the table shows {name.text()!r} {points.text()!r}, "
              f"expected 'Name{place}' '0'")
        red = pixels.count_near(shot, name.extents(), "#FF0000", 0.10)
        check(red >= 4000, f"row {place} of the table is not a red box ({red} red pixels)")
    first = table.find("text", "Name of place 1").extents()
    last = table.find("text", "Points of place 10").extents()
    rows = (first[0], first[1], last[0] + last[2] - first[0], last[1] + last[3] - first[1])
    yellow = pixels.count_near(shot, rows, "#FFFF00", 0.20)
    check(yellow == 0, f"{yellow} yellow pixels in a table with no new entry")
    v.expect_file(s, game, hiscore.stamp_file(), "the table shown")

    v.focus(s, table_win, "table window")
    x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    v.expect_file(s, game, hiscore.default_table(), "the table's Exit")
    wait_until(lambda: x.active_window() == window, 3, "the game window to get the focus back")

    x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X in the game window")
    s.log("Alt+X in the game window: the game ended with status 0")


if __name__ == "__main__":
    sys.exit(e2e.main("startup", body))
