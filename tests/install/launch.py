#!/usr/bin/python3
"""Starts the installed game from its desktop entry as a launcher would, on a private X server,
and checks what the entry promises of the running program:

- StartupNotify=true: the program ends the startup notification (it sends "remove" for the
  DESKTOP_STARTUP_ID it was given once a window is up), so the launcher stops its busy cursor;
- StartupWMClass: its windows carry that WM_CLASS, so a task bar groups them under the entry.

usage: launch.py DESKTOP_FILE BINDIR
The command of Exec= is looked up in BINDIR. The program runs in an empty directory with HOME
and the XDG directories in it, and everything started here is ended before the script returns.
"""

import configparser
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay, error as xerror
from Xlib.protocol import event as xevent

LIMIT_S = 20


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def start_xvfb(work):
    """A private X server on a display number it picks itself; returns (process, ':N')."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
        stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        server.kill()
        server.wait()
        fail("Xvfb did not start: " + open(os.path.join(work, "xvfb.log")).read())
    return server, ":" + number.decode().strip()


class StartupInfo:
    """Sends and receives startup-notification messages: 20-byte pieces of a text sent to the
    root window, the first as _NET_STARTUP_INFO_BEGIN and the rest as _NET_STARTUP_INFO."""

    def __init__(self, dpy):
        self.dpy = dpy
        self.root = dpy.screen().root
        self.begin = dpy.intern_atom("_NET_STARTUP_INFO_BEGIN")
        self.more = dpy.intern_atom("_NET_STARTUP_INFO")
        self.root.change_attributes(event_mask=X.PropertyChangeMask)
        self.own = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.partial = {}
        dpy.sync()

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


def windows_of(dpy, pid):
    """The WM_CLASS of each top-level window that the process made, found by _NET_WM_PID."""
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    found = []
    for window in dpy.screen().root.query_tree().children:
        try:
            prop = window.get_full_property(pid_atom, X.AnyPropertyType)
            if prop is None or not prop.value or prop.value[0] != pid:
                continue
            found.append(window.get_wm_class())
        except xerror.BadWindow:
            continue
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    desktop_file, bindir = sys.argv[1:]
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop_file, encoding="utf-8")
    keys = entry["Desktop Entry"]
    if keys.get("StartupNotify") != "true":
        fail("the desktop entry does not say StartupNotify=true")
    wm_class = keys.get("StartupWMClass")
    if not wm_class:
        fail("the desktop entry has no StartupWMClass")
    argv = shlex.split(keys["Exec"])
    argv[0] = os.path.join(bindir, argv[0])
    if not os.access(argv[0], os.X_OK):
        fail(f"Exec= names {argv[0]}, which is not an installed program")

    work = tempfile.mkdtemp(prefix="verorez-launch.")
    server = game = None
    try:
        server, name = start_xvfb(work)
        dpy = xdisplay.Display(name)
        info = StartupInfo(dpy)
        startup_id = f"verorez-launch-{os.getpid()}_TIME{int(time.time())}"
        info.send(f'new: ID="{startup_id}" NAME="Verorez" SCREEN=0 '
                  f'WMCLASS="{wm_class}" BIN="{os.path.basename(argv[0])}"')

        home = os.path.join(work, "home")
        run_dir = os.path.join(work, "run")
        runtime = os.path.join(work, "xdg-runtime")
        for d in (home, run_dir, runtime):
            os.makedirs(d, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "DESKTOP_STARTUP_ID", "PULSE_"))}
        env.update(DISPLAY=name, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_RUNTIME_DIR=runtime, DESKTOP_STARTUP_ID=startup_id,
                   QT_QPA_PLATFORM="xcb")
        log = open(os.path.join(work, "game.log"), "w")
        started = time.monotonic()
        game = subprocess.Popen(argv, cwd=run_dir, env=env, stdout=log, stderr=log)

        removed = None
        while removed is None and time.monotonic() - started < LIMIT_S:
            for message in info.receive():
                if message.startswith("remove:") and startup_id in message:
                    removed = time.monotonic() - started
            if game.poll() is not None:
                fail(f"the program ended with status {game.returncode} before its startup "
                     f"notification was complete: {open(log.name).read()}")
            time.sleep(0.02)
        if removed is None:
            fail(f"no startup-notification 'remove' for {startup_id} within {LIMIT_S} s: a "
                 "launcher would show a busy cursor until it gives up")

        classes = windows_of(dpy, game.pid)
        if not classes:
            fail("the program has no top-level window with its _NET_WM_PID")
        for instance_and_class in classes:
            if instance_and_class is None or instance_and_class[1] != wm_class:
                fail(f"a window has WM_CLASS {instance_and_class}, the desktop entry says "
                     f"StartupWMClass={wm_class}")
        print(f"startup notification completed {removed * 1000:.0f} ms after the start; "
              f"WM_CLASS of its {len(classes)} window(s): {', '.join(map(str, set(classes)))}")
        return 0
    finally:
        for proc in (game, server):
            if proc is None or proc.poll() is not None:
                continue
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
