# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on GNOME's compositor, mutter, headless on Wayland: natively on Wayland (Qt's
wayland platform) and on XWayland (xcb), where the desktop's ways differ from openbox's.

    mutter.py wayland|xwayland desktop|game VEROREZ_BINARY ARTIFACT_DIR

desktop: the splash window's hand-over to the game window after a real click, the focus and
         keys reaching the game window, the splash not coming back at its 8-s mark, and every
         exit; on XWayland started as a GNOME session starts it (no platform named), where it
         must choose XWayland itself; on Wayland with the platform named on its command line,
         then in QT_QPA_PLATFORM, and once with no X display at all.
game:    a whole qualifying game, its hits pressed through the accessibility tree, with a
         terminal holding the focus when the time is up: the points dialog is shown without the
         focus (on Wayland mostly; on X11 Qt asks for it and gets it) and must still say what
         was scored; a click on the greyed game window brings the
         dialog back with the keyboard, the name is typed, the table shows the new entry and
         its Exit writes the file.

Keys and clicks are real (mutter's remote-desktop input); controls are pressed through the
accessibility tree."""

import sys
import time

from verorezdriver import e2e, hiscore, verorez as v
from verorezdriver.clock import Failure, check, now, wait_until
from verorezdriver.mutter import ForeignWindow

PLATFORMS = {"wayland": "wayland", "xwayland": "xcb"}

# GNOME's setting under which windows shown while a terminal has the focus do not take it.
STRICT_FOCUS = "[org/gnome/desktop/wm/preferences]\nfocus-new-windows='strict'\n"


def platform_of(game):
    """The Qt platform plugin the running program loaded."""
    with open(f"/proc/{game.pid}/maps") as f:
        maps = f.read()
    found = [name for name, lib in (("wayland", "libqwayland"), ("xcb", "libqxcb.so"))
             if lib in maps]
    return found[0] if len(found) == 1 else "+".join(found) or None


def expect_platform(s, game, want, how):
    got = wait_until(lambda: platform_of(game), 10, "the program to load its platform")
    check(got == want, f"{how}, the game runs on {got!r}, expected {want!r}")
    s.log(f"{how}: the game runs on {got}")


def visible_frame(x, window):
    """The window with the frame the player sees: mutter's frame window is larger, by its
    invisible resize borders, so the frame is the inside plus _NET_FRAME_EXTENTS."""
    inside, ext = x.geometry(window), x.frame_extents(window)
    if inside is None or ext is None:
        return None
    left, right, top, bottom = ext
    return (inside[0] - left, inside[1] - top, inside[2] + left + right,
            inside[3] + top + bottom)


def active(frame):
    return "active" in frame.states()


def shown(s, game, title):
    return any(f.name == title and f.showing() for f in s.a11y.frames(game))


# ---- the desktop: hand-over, focus and exits ---------------------------------------------

def hand_over(s, game, platform):
    """Waits for the splash window, checks how it is shown, clicks it, and returns the game
    window's frame once it has taken over with the focus."""
    t0 = now()
    splash = v.splash(s, game, seconds=15)
    t_splash = now()
    if platform == "xcb":
        # As under openbox: a fixed frame with a close button only, over the work area.
        x = s.x
        win = wait_until(splash.window, 3, "the splash window's X window")
        # mutter reads no Motif functions: the fixed size is what keeps it from resizing.
        v.expect_fixed_splash(x, win, visible_frame)
        # Noted, not required: mutter drops the request to keep it out of the task bar.
        s.log(f"the splash window's states under mutter: {x.prop_atoms(win, '_NET_WM_STATE')}")
    s.log(f"splash window shown {now() - t0:.1f} s after the start, inside {splash.extents()}")
    wait_until(lambda: active(splash), 5, "the splash window to have the focus")
    t_click = s.input.click(640, 512)
    frame = v.game_window(s, game, seconds=3)
    after = now() - t_click
    # The splash window hands over by itself 8 s after it was made.
    check(t_click - t_splash < 6 and after < 2,
          f"the game window came {now() - t_splash:.1f} s after the splash window, "
          f"{after:.1f} s after the click: not through the click")
    wait_until(lambda: not any(f.showing() and not f.find_all(name="Counter")
                               for f in s.a11y.frames(game)), 3, "the splash window to go")
    wait_until(lambda: active(frame), 3, "the game window to have the focus after the hand-over")
    if platform == "xcb":
        window = wait_until(frame.window, 3, "the game window's X window")
        check(s.x.is_maximized(window), "the game window is not maximized")
        overlap = v.expect_game_first(s, win, window)
        s.log(f"the game window was mapped {overlap * 1000:.0f} ms before the splash window was "
              "unmapped")
    s.log(f"a real click on the splash window handed over to the game window within "
          f"{after:.1f} s; it has the focus")
    return frame, t0


def desktop(s, verorez, platform):
    inp = s.input
    s.watcher.start()  # the hand-over's map events, timed as they come
    if platform == "xcb":
        # As GNOME starts it from its menu: WAYLAND_DISPLAY and DISPLAY set, no platform named.
        game = s.launch(verorez, cwd=s.new_dir("run1"), env={"QT_QPA_PLATFORM": None})
        expect_platform(s, game, "xcb", "started with WAYLAND_DISPLAY and DISPLAY set")
    else:
        # An X display in the environment that nothing answers at is no X11 to prefer.
        stale = s.launch(verorez, cwd=s.new_dir("run0"), name="verorez-stale-display",
                         env={"QT_QPA_PLATFORM": None, "DISPLAY": ":99"})
        expect_platform(s, stale, "wayland", "started with DISPLAY=:99, where no X server is")
        stale.stop()
        game = s.launch(verorez, cwd=s.new_dir("run1"), args=["-platform", "wayland"],
                        env={"QT_QPA_PLATFORM": None})
        expect_platform(s, game, "wayland", "started with -platform wayland")
    frame, t0 = hand_over(s, game, platform)

    # Keys go to the game window: New starts the countdown; Pause stops it.
    timer = frame.find("text", "Timer")
    inp.key("alt+n")
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after Alt+N")
    inp.key("alt+p")
    time.sleep(0.3)
    paused = timer.text()
    # The splash window's own 8-s timer must not bring it back.
    while now() - t0 < 9:
        time.sleep(0.1)
    check(not any(f.showing() and f.find_all(role="image") for f in s.a11y.frames(game)),
          "the logo is shown again at the splash window's 8-s mark")
    check(timer.text() == paused, f"the paused countdown went from {paused} to {timer.text()}")
    check(active(frame), "the game window lost the focus at the splash window's 8-s mark")
    inp.key("alt+x")
    game.expect_exit(10, 0, "Alt+X in the game window")
    s.log("Alt+X in the game window: the game ended with status 0")

    for n, (way, what) in enumerate(EXITS, 2):
        env = {"QT_QPA_PLATFORM": platform}
        if platform == "wayland" and way is splash_close:
            # A Wayland session without XWayland: the game leaves the choice to Qt.
            env = {"QT_QPA_PLATFORM": None, "DISPLAY": None}
        game = s.launch(verorez, cwd=s.new_dir(f"run{n}"), env=env)
        if "DISPLAY" in env:
            expect_platform(s, game, "wayland", "started with WAYLAND_DISPLAY alone")
        way(s, game, platform)
        game.expect_exit(10, 0, what)
        s.log(f"{what}: the game ended with status 0")
        if way is splash_close:
            check(game.file("Hiscore.dat") is None, "closing the splash window wrote Hiscore.dat")


def splash_close(s, game, platform):
    splash = v.splash(s, game, seconds=15)
    wait_until(lambda: active(splash), 5, "the splash window to have the focus")
    s.input.key("alt+F4")


def enter(s, game, platform):
    frame, _ = hand_over(s, game, platform)
    return frame


def ctrl_q(s, game, platform):
    enter(s, game, platform)
    s.input.key("ctrl+q")


def file_menu(s, game, platform):
    menu = enter(s, game, platform).find("menu item", "File")
    menu.press()
    wait_until(lambda: menu.find("popup menu").showing(), 3, "the File menu to open")
    s.input.key("x")


def exit_button(s, game, platform):
    enter(s, game, platform).find("push button", "Exit").press()


def window_close(s, game, platform):
    enter(s, game, platform)
    s.input.key("alt+F4")  # mutter's own key for closing the focused window


EXITS = [
    (splash_close, "Alt+F4 on the splash window"),
    (ctrl_q, "Ctrl+Q"),
    (file_menu, "File pressed, then x for Exit"),
    (exit_button, "the Exit button pressed"),
    (window_close, "Alt+F4 on the game window"),
]


# ---- a whole game, its points dialog shown without the focus -----------------------------

HITS = 4


def game(s, verorez, platform):
    inp = s.input
    s.watcher.start()
    game = s.launch(verorez, cwd=s.new_dir("run1"), env={"QT_QPA_PLATFORM": platform})
    expect_platform(s, game, platform, f"started with QT_QPA_PLATFORM={platform}")
    frame, _ = hand_over(s, game, platform)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")

    # Presses through the accessibility tree only, as a switch user's: the desktop sees no
    # input event from here to the end of the game.
    t_new = frame.find("push button", "New").press()
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after New")
    for _ in range(HITS):
        button.press()
        time.sleep(0.3)
    wait_until(lambda: counter.text() == str(HITS), 2, f"the counter to show {HITS} hits")
    s.log(f"New and {HITS} hits pressed through the accessibility tree")

    # Some seconds before the time is up (mutter, drawing in software, can be slow under load)
    # the player turns to a terminal. With GNOME's "strict" focus for new windows (set for this
    # session) mutter then gives no window shown later the focus, unless the program asks for
    # it with a fresh timestamp (Qt does on X11).
    while now() - t_new < 48:
        time.sleep(0.5)
    other = ForeignWindow(s.display, "Terminal", wm_class=("xterm", "XTerm"))
    s.closers.append(other)
    geometry = wait_until(lambda: s.x.viewable(other.id) and s.x.geometry(other.id), 5,
                          "the terminal's window")
    ox, oy, ow, oh = geometry
    time.sleep(0.5)
    clicks = []

    def click_terminal():
        # A click, so that mutter knows the player is using the terminal; more while the window
        # is not on the screen yet though X says it is shown.
        if not clicks or s.x.active_window() != other.id:
            clicks.append(inp.click(ox + ow // 2, oy + oh // 2))
            time.sleep(0.3)
        return s.x.active_window() == other.id

    try:
        wait_until(click_terminal, 8, "the terminal to take the focus from a click on it")
    except Failure:
        held = s.x.active_window()
        raise Failure(f"{len(clicks)} clicks on the terminal at {geometry} did not give it the "
                      f"focus: 0x{held or 0:x} {s.x.title(held or 0)!r} has it") from None
    wait_until(lambda: not active(frame), 3, "the game window to lose the focus to the terminal")
    s.log(f"a terminal has the focus after {len(clicks)} click(s) on it")

    dialog = s.a11y.wait_frame(game, v.POINTS_TITLE, seconds=15)
    played = now() - t_new
    check(59.5 <= played <= 62, f"a game lasted {played:.1f} s, expected 60")
    time.sleep(1)
    # Mostly without the focus on Wayland (not always), with it on X11: what it shows must not
    # depend on that.
    focused = active(dialog)
    s.log(f"the points dialog appeared after {played:.1f} s of play, "
          + ("with the focus" if focused else "without the focus"))
    check(not frame.enabled(), "the game window is not disabled while the points dialog is up")

    # What the dialog does on being shown is done whether or not it has the focus.
    said = dialog.find("text", "Points").text()
    check(said == f"got {HITS} points",
          f"the points dialog, shown {'with' if focused else 'without'} the focus, says "
          f"{said!r}, expected 'got {HITS} points'")

    # Back to the game: a click on the greyed game window brings the dialog back over it with
    # the keyboard within a second, natively on Wayland too, so the player is not trapped
    # behind a window that takes no input.
    fx, fy, fw, fh = v.client_area(frame)
    inp.click(fx + 40, fy + fh - 40)
    name = dialog.find("text", "Name")
    wait_until(lambda: active(dialog), 1, "the points dialog to come back with the keyboard "
               "after a click on the greyed game window")
    s.log("a click on the greyed game window gave the keyboard to the points dialog")
    inp.key("ctrl+a")
    inp.type("Tester")
    try:
        wait_until(lambda: name.text() == "Tester", 2, "the name box to hold the typed name")
    except Failure:
        raise Failure(f"the name box holds {name.text()!r} after 'Tester' was typed") from None
    inp.key("Return")
    table = s.a11y.wait_frame(game, v.TABLE_TITLE, seconds=5)
    check(not shown(s, game, v.POINTS_TITLE), "the points dialog stayed open beside the table")
    want = [("Tester", str(HITS))] + [(f"Name{p}", "0") for p in range(1, 10)]

    def rows():
        return [(table.find("text", f"Name of place {place}").text(),
                 table.find("text", f"Points of place {place}").text()) for place in range(1, 11)]

    try:
        wait_until(lambda: rows() == want, 3, "the table to show the new entry at the top")
    except Failure:
        raise Failure(f"the table shows {rows()}, expected {want}") from None
    s.log("the table shows the new entry at the top")
    wait_until(lambda: active(table), 3, "the table window to have the focus")
    inp.key("alt+x")
    wait_until(lambda: not shown(s, game, v.TABLE_TITLE), 5, "the table window to close")
    expected = hiscore.table_file(["Tester"] + hiscore.DEFAULT_NAMES[:9], [HITS] + [0] * 9)
    v.expect_file(s, game, expected, "after the table's Exit")
    wait_until(lambda: frame.enabled(), 3, "the game window to be enabled again")
    wait_until(lambda: active(frame), 3, "the game window to take the focus back")
    inp.key("ctrl+q")
    game.expect_exit(10, 0, "the exit after the game")


def main(argv):
    if len(argv) != 4 or argv[0] not in PLATFORMS or argv[1] not in ("desktop", "game"):
        sys.stderr.write(f"usage: {sys.argv[0]} wayland|xwayland desktop|game VEROREZ_BINARY "
                         "ARTIFACT_DIR\n")
        return 2
    kind, part = argv[0], argv[1]
    platform = PLATFORMS[kind]
    body = desktop if part == "desktop" else game
    status = e2e.main(f"mutter-{kind}" + ("-game" if part == "game" else ""),
                      lambda s, verorez: body(s, verorez, platform), argv[2:], desktop="mutter",
                      mutter_settings=STRICT_FOCUS)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
