# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on KDE's compositor, KWin, on Wayland: natively (Qt's wayland platform) and on
XWayland (xcb), where KDE showed faults no other desktop did.

    kwin.py wayland|xwayland|x11 VEROREZ_BINARY ARTIFACT_DIR

x11 is KWin for X11 (kwin_x11 on Xvfb), with its Breeze frames: the splash window and the
title only. The others, one run each: the splash window, frame included, lies inside the work area for its whole life
(on XWayland it covers it, as under openbox); the game window's title is its own, not KWin's
"Verorez 1.1 <2>"; then a whole qualifying game, its presses through the accessibility tree:
each time the desktop activates the greyed game window (as a click on it does), the points
dialog is back on top of it and active within 1 s; the name goes in, the table shows the new
entry and its Exit writes the file.

What KWin thinks of each window (caption, frame, stacking, activity) comes from its scripting
API; activations through it too. Keys are real only on XWayland (XTest into XWayland)."""

import sys
import time

from verorezdriver import e2e, hiscore, verorez as v
from verorezdriver.clock import Failure, check, now, wait_until

PLATFORMS = {"wayland": "wayland", "xwayland": "xcb", "x11": "xcb"}
HITS = 3
CAPTION = v.TITLE.strip()  # KWin drops a caption's leading and trailing spaces
POINTS_CAPTION = v.POINTS_TITLE.strip()


def inside(frame, area):
    x, y, w, h = frame
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def ours(s, game, caption):
    return [w for w in s.kwin.windows(game.pid) if w.caption.startswith(caption)
            and not w.caption.startswith(caption + " (")]


def splash_frame(s, game, platform):
    """The splash window's frame stays inside the work area from its first show to the
    hand-over: looked at until the game window takes over."""
    splash = v.splash(s, game, seconds=20)
    window = wait_until(splash.window, 3, "the splash window's X window") if platform == "xcb" \
        else None
    area = s.kwin.work_area()
    seen = []
    while not any(f.showing() and f.find_all(name="Counter") for f in s.a11y.frames(game)):
        found = ours(s, game, CAPTION)
        if len(found) == 1:  # the splash alone
            seen.append(found[0].frame)
            check(inside(found[0].frame, area),
                  f"the splash window's frame {found[0].frame} reaches out of the work area "
                  f"{area} ({len(seen)} looks after it was shown)")
        time.sleep(0.5)
    check(seen, "the splash window was never seen alone")
    s.log(f"the splash window's frame lay inside the work area {area} in {len(seen)} looks: "
          f"{sorted(set(seen))}")
    if platform == "xcb":
        # As under openbox: the fixed frame covering the work area, once KWin has framed it.
        check(seen[-1] == area, f"the splash window's frame was {seen[-1]} at last, not the "
              f"work area {area}")
    return window


def title(s, game):
    """KWin's caption of the game window is the window's own title."""
    def look():
        found = ours(s, game, CAPTION)
        return found if len(found) == 1 else None

    found = wait_until(look, 5, "KWin to list the game window alone")
    check(found[0].caption == CAPTION,
          f"KWin shows the game window as {found[0].caption!r}, not {CAPTION!r}")
    return found[0]


def dialog_on_top(s, game, what):
    """Within 1 s the points dialog is above the game window and the active one."""
    t0 = now()

    def look():
        wins = s.kwin.windows(game.pid)
        dialog = [w for w in wins if w.caption == POINTS_CAPTION]
        main = [w for w in wins if w.caption == CAPTION]
        if dialog and main and dialog[0].active and dialog[0].stack > main[0].stack:
            return dialog[0]
        return None

    # Looked at once more a second after the activation: KWin may report it only once the
    # program has taken the focus, and the first look may come before that.
    try:
        wait_until(look, 1.0, "the points dialog on top and active")
        took = now() - t0
        time.sleep(max(0.0, t0 + 1.0 - now()))
        check(look(), "not any longer")
    except Failure:
        raise Failure(f"{what}: 1 s later KWin shows {s.kwin.windows(game.pid)}: the points "
                      "dialog is not on top of the game window and active") from None
    s.log(f"{what}: the points dialog was on top and active {took:.2f} s later, and still 1 s "
          "later")


def body(s, verorez, platform, whole_game=True):
    s.watcher.start()  # the hand-over's map events on X, timed as they come
    game = s.launch(verorez, cwd=s.new_dir("run1"), env={"QT_QPA_PLATFORM": platform})
    splash_window = splash_frame(s, game, platform)
    frame = v.game_window(s, game, seconds=15)
    wait_until(lambda: not any(f.showing() and not f.find_all(name="Counter")
                               for f in s.a11y.frames(game)), 3, "the splash window to go")
    window = title(s, game)
    s.log(f"KWin shows the game window as {window.caption!r}")
    if platform == "xcb":
        overlap = v.expect_game_first(s, splash_window,
                                      wait_until(frame.window, 3, "the game window's X window"))
        s.log(f"the game window was mapped {overlap * 1000:.0f} ms before the splash window was "
              "unmapped")
    if not whole_game:
        frame.find("push button", "Exit").press()
        game.expect_exit(10, 0, "the Exit button")
        return

    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")
    button = frame.find("push button", "Verorez!")
    t_new = frame.find("push button", "New").press()
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after New")
    for _ in range(HITS):
        button.press()
        time.sleep(0.3)
    wait_until(lambda: counter.text() == str(HITS), 2, f"the counter to show {HITS} hits")
    s.log(f"New and {HITS} hits pressed through the accessibility tree")
    # The title stays the window's own through the game, not only at its first show.
    title(s, game)

    dialog = s.a11y.wait_frame(game, v.POINTS_TITLE, seconds=75)
    played = now() - t_new
    check(59.5 <= played <= 63, f"a game lasted {played:.1f} s, expected 60")
    wait_until(lambda: not frame.enabled(), 3, "the game window to be disabled")
    dialog_on_top(s, game, "the points dialog shown")
    name = dialog.find("text", "Name")
    # The player types a few letters, then clicks the greyed window now and then.
    if platform == "xcb":
        s.input.type("Te")
        wait_until(lambda: name.text() == "Te", 2, "the name box to hold the typed letters")
    for n in range(1, 4):
        s.kwin.activate(game.pid, CAPTION)
        dialog_on_top(s, game, f"the greyed game window activated ({n})")
        time.sleep(0.3)
    check(name.text() == ("Te" if platform == "xcb" else "Your Name"),
          f"the name box holds {name.text()!r} after the greyed window was activated")
    if platform == "xcb":
        s.input.type("ster")
        wait_until(lambda: name.text() == "Tester", 2, "the name box to hold the typed name")
        s.input.key("Return")
    else:
        name.set_text("Tester")
        dialog.find("push button", "OK").press()
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    want = [("Tester", str(HITS))] + [(f"Name{p}", "0") for p in range(1, 10)]

    def rows():
        return [(table.find("text", f"Name of place {p}").text(),
                 table.find("text", f"Points of place {p}").text()) for p in range(1, 11)]

    try:
        wait_until(lambda: rows() == want, 3, "the table to show the new entry at the top")
    except Failure:
        raise Failure(f"the table shows {rows()}, expected {want}") from None
    s.log("the table shows the new entry at the top")
    table.find("push button", "Exit").press()
    expected = hiscore.table_file(["Tester"] + hiscore.DEFAULT_NAMES[:9], [HITS] + [0] * 9)
    try:
        wait_until(lambda: game.file("Hiscore.dat") == expected, 5, "Hiscore.dat to be written")
    except Failure:
        pass  # expect_file says how it differs
    v.expect_file(s, game, expected, "after the table's Exit")
    wait_until(lambda: frame.enabled(), 3, "the game window to be enabled again")
    title(s, game)
    frame.find("push button", "Exit").press()
    game.expect_exit(10, 0, "the exit after the game")


def main(argv):
    if len(argv) != 3 or argv[0] not in PLATFORMS:
        sys.stderr.write(f"usage: {sys.argv[0]} wayland|xwayland|x11 VEROREZ_BINARY "
                         "ARTIFACT_DIR\n")
        return 2
    platform, x11 = PLATFORMS[argv[0]], argv[0] == "x11"
    return e2e.main(f"kwin-{argv[0]}",
                    lambda s, verorez: body(s, verorez, platform, whole_game=not x11), argv[1:],
                    desktop="kwin-x11" if x11 else "kwin")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
