# SPDX-License-Identifier: GPL-3.0-or-later
"""What the driver knows of Verorez itself: its windows' titles, the names of its controls,
and the steps every end-to-end run takes to reach the game window."""

from .clock import Failure, check, wait_until

TITLE = " Verorez 1.1"  # the splash and the game window
POINTS_TITLE = " Verorez 1.1 ( Points )"
TABLE_TITLE = "Verorez 1.1 ( Hi score )"
MESSAGE_TITLE = "Verorez"
LOGO = ("Logo, first piece", "Logo, second piece", "Logo, name")


def splash(session, game, seconds=10):
    """The splash window's frame, once shown. Its logo pictures are in the tree only once they
    are shown, so the splash is told from the game window (same title) by having no counter."""

    def look():
        for f in session.a11y.frames(game):
            if f.name == TITLE and f.showing() and not f.find_all(name="Counter"):
                return f
        return None

    return wait_until(look, seconds, f"the splash window {TITLE!r}")


def expect_fixed_splash(x, window, frame_of=None):
    """The splash window asks for a fixed frame with a close button only, covers the work area
    as a maximized window would, and the window manager offers nothing to move, resize or
    maximize it with. frame_of(x, window) gives the frame the player sees (the frame window's
    geometry by default)."""
    frame_of = frame_of or (lambda x, w: x.frame_geometry(w))
    check(x.motif_hints(window) == [3, 0x20, 0x1A, 0, 0],
          f"the splash window asks for the frame {x.motif_hints(window)}, not a fixed one "
          "with a close button only")
    area = x.work_area()
    wait_until(lambda: frame_of(x, window) == area, 3,
               f"the splash window to cover the work area {area} (it is "
               f"{frame_of(x, window)})")
    allowed = x.allowed_actions(window)
    check("CLOSE" in allowed and not allowed & {"MOVE", "RESIZE", "MAXIMIZE_HORZ",
                                                "MAXIMIZE_VERT"},
          f"the window manager lets the splash window be {sorted(allowed)}")


def expect_game_first(session, splash_window, game_window, seconds=3):
    """The hand-over shows the game window before it hides the splash window, so that the
    desktop never shows through between them: the game window and its window manager frame are
    both mapped before the splash window is unmapped, by the X server's order of events. Reads
    the session's MapWatcher, which must have been watching since before the program started.
    Returns the seconds between the game window's map and the splash window's unmap, as the
    watcher read them (a thread of its own times them as they come)."""
    x, watcher = session.x, session.watcher
    frame = x.top_level(game_window)

    def events():
        if watcher._thread is None:
            watcher.pump()
        log = list(watcher.log)
        # From this splash window's map on: the X server may give an earlier program's window
        # ids again.
        start = max((i for i, e in enumerate(log) if e.window == splash_window and e.mapped),
                    default=None)
        if start is None:
            return None
        shown = [next((i for i in range(start, len(log))
                       if log[i].window == w and log[i].mapped), None)
                 for w in {game_window, frame}]
        hidden = next((i for i in range(start, len(log))
                       if log[i].window == splash_window and not log[i].mapped), None)
        if None in shown or hidden is None:
            return None
        return log, start, max(shown), hidden

    log, start, shown, hidden = wait_until(events, seconds, "the X map events of the hand-over")
    check(shown < hidden,
          f"the splash window was unmapped before the game window was shown: {log[start:]}")
    return log[hidden].at - log[shown].at


def game_window(session, game, seconds=10):
    return session.a11y.wait_frame(game, TITLE, containing="Counter", seconds=seconds)


def focus(session, window, what, seconds=3):
    """Makes an X window the active one through the window manager, as a click on it would,
    so that typed keys go to it."""
    x = session.x
    if x.active_window() == window:
        return
    x.activate(window)
    wait_until(lambda: x.active_window() == window, seconds, f"the {what} to take the focus")


def enter_game(session, game):
    """Waits for the splash window, clicks it, and waits for the game window to take over;
    returns the game window's frame and X window, the latter focused."""
    s = splash(session, game)
    sx, sy, _, _ = s.extents()
    session.x.click(sx + 900, sy + 700)
    # The game window reads the table as it loads, a turn on the file of up to 3 s.
    frame = game_window(session, game, seconds=10)
    window = wait_until(lambda: frame.window(), 5, "the game window's X window")
    focus(session, window, "game window")
    return frame, window


def client_area(frame):
    """The screen rectangle of a window's inside below its menu bar: its central widget."""
    for c in frame.children():
        if c.role == "filler":
            return c.extents()
    raise Failure(f"{frame.describe()} has no central widget")


def expect_file(session, game, expected, what):
    from .hiscore import difference

    got = game.file("Hiscore.dat")
    check(got is not None, f"{what}: there is no Hiscore.dat")
    diff = difference(got, expected)
    check(diff is None, f"{what}: Hiscore.dat differs from the expected bytes: {diff}")
    session.log(f"{what}: Hiscore.dat holds the expected {len(got)} bytes")


def gone(session, window):
    """True once an X window is neither shown nor there."""
    return not session.x.viewable(window)

