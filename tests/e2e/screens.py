# SPDX-License-Identifier: GPL-3.0-or-later
"""Screens smaller than the windows' design, as players have them: 1920x1080 at a scale of 2 (a
logical 960x540) and 1366x768 at 1.5. Every window shrinks its whole layout to fit: the
splash's logo, every control of the game window, the points dialog and the table lie on the
screen, and the Verorez button stays inside the visible play field over many jumps and its
wander.

    screens.py 2x|1.5x VEROREZ_BINARY ARTIFACT_DIR"""

import math
import sys
import time

from verorezdriver import e2e, pixels, verorez as v
from verorezdriver.clock import check, now, wait_until

# name: (the X screen, QT_SCALE_FACTOR)
SCREENS = {"2x": ("1920x1080x24", "2"), "1.5x": ("1366x768x24", "1.5")}
JUMPS = 60


def on_x(rect, scale):
    """A rectangle of the accessibility tree, which Qt gives in its logical pixels, in the X
    server's pixels."""
    return tuple(round(n * scale) for n in rect)


def inside(rect, area, slack=0):
    """Whether a rectangle lies in an area, give or take `slack` pixels on each side (a logical
    pixel's rounding, when the tree's rectangles are turned into the X server's)."""
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return (w > 0 and h > 0 and x >= ax - slack and y >= ay - slack
            and x + w <= ax + aw + slack and y + h <= ay + ah + slack)


def controls(frame):
    return [c for c in frame.descendants()
            if c.role in ("push button", "text", "label", "image", "filler")]


def expect_on_screen(s, frame, area, scale, what):
    """Every control of the window, and the window itself, lie within the screen's work area."""
    place = on_x(frame.extents(), scale)
    slack = math.ceil(scale)
    check(inside(place, area, slack), f"the {what} at {place} is not inside the screen's {area}")
    out = [(c.role, c.name, on_x(c.extents(), scale)) for c in controls(frame)
           if not inside(on_x(c.extents(), scale), area, slack)]
    check(not out, f"controls of the {what} lie off the screen {area}: {out}")
    s.log(f"the {what} at {place}: its {len(controls(frame))} controls on the screen {area}")


def body(s, verorez, factor):
    x = s.x
    scale = float(factor)
    game = s.launch(verorez, cwd=s.new_dir("run"), env={"QT_SCALE_FACTOR": factor})
    area = wait_until(x.work_area, 5, "the screen's work area")

    # The splash and its finished logo.
    splash = v.splash(s, game)
    wait_until(lambda: len(splash.find_all(role="image", showing=True)) == 3, 6,
               "the splash's whole logo")
    expect_on_screen(s, splash, area, scale, "splash window")
    time.sleep(0.3)
    shot = x.screenshot()
    s.keep("splash.png", lambda: pixels.png(shot))
    for piece in splash.find_all(role="image", showing=True):
        lit = pixels.count_lit(shot, on_x(piece.extents(), scale))
        check(lit > 50, f"the logo piece {piece.name!r} is not drawn ({lit} lit pixels)")

    # The splash hands over by itself at 8 s.
    frame = v.game_window(s, game, seconds=10)
    window = wait_until(frame.window, 5, "the game window's X window")
    v.focus(s, window, "game window")
    wait_until(lambda: inside(on_x(v.client_area(frame), scale), area, math.ceil(scale)), 3,
               f"the game window's inside {on_x(v.client_area(frame), scale)} to fit the "
               f"screen {area}")
    expect_on_screen(s, frame, area, scale, "game window")
    shot = x.screenshot()
    s.keep("game.png", lambda: pixels.png(shot))

    # The visible play field: the inside of the window left of the counter's column.
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")
    cx, cy, cw, ch = on_x(v.client_area(frame), scale)
    column = on_x(counter.extents(), scale)[0]
    field = (cx, cy, column - cx, min(cy + ch, area[1] + area[3]) - cy)
    s.log(f"the play field {field}, the button {on_x(button.extents(), scale)}")

    x.key("alt+n")
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after Alt+N")
    t_new = now()
    places, out = [], []

    def look():
        place = on_x(button.extents(), scale)
        places.append(place)
        if not inside(place, field, math.ceil(scale)):
            out.append(place)
        return place

    # Each hit jumps the button anywhere in its range, its far corner included; in between it
    # wanders. Both must keep it where the player can see and reach it.
    while int(counter.text()) < JUMPS and now() - t_new < 50:
        bx, by, bw, bh = look()
        x.click(bx + bw // 2, by + bh // 2)
        time.sleep(0.05)
        look()
    hits = int(counter.text())
    s.log(f"{hits} jumps and {len(places)} looks at the button, its farthest corner "
          f"({max(p[0] + p[2] for p in places)},{max(p[1] + p[3] for p in places)})")
    check(hits >= JUMPS // 2, f"only {hits} hits in 50 s: the button is hard to reach")
    check(not out, f"the Verorez button left the play field {field}: {out[:5]}")

    # The end of the game: the points dialog, then the table, each on the screen.
    dialog = s.a11y.wait_frame(game, v.POINTS_TITLE, seconds=70)
    dialog_win = wait_until(dialog.window, 3, "the points dialog's X window")
    v.focus(s, dialog_win, "points dialog")
    expect_on_screen(s, dialog, area, scale, "points dialog")
    x.key("ctrl+a")
    x.type("Tester")
    x.key("Return")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    table_win = wait_until(table.window, 3, "the table's X window")
    v.focus(s, table_win, "table window")
    wait_until(lambda: inside(on_x(table.extents(), scale), area, math.ceil(scale)), 3,
               f"the table window {on_x(table.extents(), scale)} to fit the screen {area}")
    expect_on_screen(s, table, area, scale, "table window")
    shot = x.screenshot()
    s.keep("table.png", lambda: pixels.png(shot))
    x.key("alt+x")
    wait_until(lambda: v.gone(s, table_win), 5, "the table window to close")
    wait_until(lambda: x.active_window() == window, 3, "the game window to get the focus back")
    x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X in the game window")


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in SCREENS:
        sys.stderr.write(f"usage: {sys.argv[0]} {'|'.join(SCREENS)} VEROREZ_BINARY "
                         "ARTIFACT_DIR\n")
        sys.exit(2)
    which = sys.argv[1]
    size, factor = SCREENS[which]
    sys.exit(e2e.main(f"screens-{which}", lambda s, b: body(s, b, factor), sys.argv[2:],
                      size=size))
