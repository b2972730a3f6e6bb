#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed game from its desktop entry as a launcher would (its Exec= line, from
the root directory /), on the driver's private X server, and checks what the entry promises of
the running program:

- StartupNotify=true: the program ends the startup notification (it sends "remove" for the
  DESKTOP_STARTUP_ID it was given once a window is up), so the launcher stops its busy cursor;
- StartupWMClass: its windows carry that WM_CLASS, so a task bar groups them under the entry;
- started from the menu, the game keeps Hiscore.dat in the user's data directory
  ($XDG_DATA_HOME/verorez, made when missing), not in the directory it was started in.

usage: launch.py DESKTOP_FILE BINDIR ARTIFACT_DIR
The command of Exec= is looked up in BINDIR."""

import configparser
import os
import shlex
import sys
import time

from Xlib import X
from Xlib.protocol import event as xevent

from verorezdriver import e2e, verorez as v
from verorezdriver.clock import check, now, wait_until


class StartupInfo:
    """Sends and receives startup-notification messages: 20-byte pieces of a text sent to the
    root window, the first as _NET_STARTUP_INFO_BEGIN and the rest as _NET_STARTUP_INFO. Uses a
    display connection of its own, so that it sees every message."""

    def __init__(self, name):
        from Xlib import display

        self.dpy = display.Display(name)
        self.root = self.dpy.screen().root
        self.begin = self.dpy.intern_atom("_NET_STARTUP_INFO_BEGIN")
        self.more = self.dpy.intern_atom("_NET_STARTUP_INFO")
        self.root.change_attributes(event_mask=X.PropertyChangeMask)
        self.own = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.partial = {}
        self.dpy.sync()

    def send(self, text):
        data = text.encode() + b"\0"
        for at in range(0, len(data), 20):
            piece = data[at:at + 20].ljust(20, b"\0")
            message = xevent.ClientMessage(window=self.own,
                                           client_type=self.begin if at == 0 else self.more,
                                           data=(8, piece))
            self.root.send_event(message, event_mask=X.PropertyChangeMask)
        self.dpy.flush()

    def receive(self):
        """The complete messages that have arrived, without waiting."""
        done = []
        while self.dpy.pending_events():
            ev = self.dpy.next_event()
            if ev.type != X.ClientMessage or ev.client_type not in (self.begin, self.more):
                continue
            key = ev.window.id
            if ev.client_type == self.begin:
                self.partial[key] = b""
            if key not in self.partial:
                continue
            piece = bytes(ev.data[1])
            self.partial[key] += piece.split(b"\0")[0]
            if b"\0" in piece:
                done.append(self.partial.pop(key).decode(errors="replace"))
        return done

    def close(self):
        self.dpy.close()


def entry_of(desktop_file):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop_file, encoding="utf-8")
    return entry["Desktop Entry"]


def launch_from_menu(s, desktop_file, bindir):
    keys = entry_of(desktop_file)
    check(keys.get("StartupNotify") == "true", "the desktop entry does not say StartupNotify=true")
    wm_class = keys.get("StartupWMClass")
    check(wm_class, "the desktop entry has no StartupWMClass")
    argv = shlex.split(keys["Exec"])
    argv[0] = os.path.join(bindir, argv[0])
    check(os.access(argv[0], os.X_OK), f"Exec= names {argv[0]}, which is not an installed program")
    check(not os.path.exists("/Hiscore.dat"), "/Hiscore.dat is there before the test")

    info = StartupInfo(s.display)
    startup_id = f"verorez-launch-{os.getpid()}_TIME{int(time.time())}"
    info.send(f'new: ID="{startup_id}" NAME="Verorez" SCREEN=0 WMCLASS="{wm_class}" '
              f'BIN="{os.path.basename(argv[0])}"')
    data_home = os.path.join(s.env["HOME"], ".local", "share")
    game = s.launch(argv[0], cwd="/", args=argv[1:],
                    env={"DESKTOP_STARTUP_ID": startup_id, "XDG_DATA_HOME": data_home})
    started = now()
    try:
        removed = []

        def notified():
            check(game.running(), f"the program ended with status {game.proc.poll()} before its "
                  f"startup notification was complete: {game.output()[-400:]}")
            removed.extend(m for m in info.receive()
                           if m.startswith("remove:") and startup_id in m)
            return bool(removed)

        wait_until(notified, 20, f"the startup-notification 'remove' for {startup_id}: a "
                   "launcher would show a busy cursor until it gives up")
        s.log(f"startup notification completed {(now() - started) * 1000:.0f} ms after the start")
    finally:
        info.close()

    # The notification can come before the window manager has taken the window in.
    windows = wait_until(lambda: [w for w in s.x.top_level_windows() if s.x.pid(w) == game.pid],
                         10, "a top-level window of the program's with its _NET_WM_PID")
    for w in windows:
        got = s.x.wm_class(w)
        check(got is not None and got[1] == wm_class,
              f"a window has WM_CLASS {got}, the desktop entry says StartupWMClass={wm_class}")

    # The game window's load writes the scores' file, in the data directory.
    v.enter_game(s, game)
    scores = os.path.join(data_home, "verorez", "Hiscore.dat")
    wait_until(lambda: os.path.exists(scores), 5, f"{scores} to be written")
    check(os.path.getsize(scores) == 256, f"{scores} holds {os.path.getsize(scores)} bytes")
    check(not os.path.exists("/Hiscore.dat"), "the game wrote /Hiscore.dat")
    s.x.key("alt+x")
    game.expect_exit(10, 0, "Alt+X in the game started from the menu")
    s.log(f"started from the menu in /, it keeps its scores in {scores}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    desktop, bindir, artifacts = sys.argv[1:]
    sys.exit(e2e.main("menu-launch", lambda s, _: launch_from_menu(s, desktop, bindir),
                      argv=[os.path.join(bindir, "verorez"), artifacts]))
