# SPDX-License-Identifier: GPL-3.0-or-later
"""GNOME's compositor as the test desktop: mutter headless on Wayland, with XWayland for X
programs. A Session made with desktop="mutter" starts it (see session.py); this module holds
what only that desktop has.

Real input comes through mutter's remote-desktop D-Bus API, as a remote-desktop client's
would: keys by keysym, and the pointer by relative motion and buttons (absolute motion needs a
screen-cast stream). The pointer's place is known by first pushing it into the top left
corner, where the screen's edge stops it."""

import os
import time

from .clock import Failure, now, wait_until
from .xserver import keysym, parse_combo

_BTN_LEFT = 0x110  # evdev's code for the left button

# Started by mutter inside its session: notes the DISPLAY and XAUTHORITY mutter gave it
# (XWayland's), then waits to be ended with the session.
REPORTER = ('printf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" > "$1.part" && mv "$1.part" "$1" && '
            'exec sleep 100000')


def x11_socket_dir_ready():
    """mutter starts XWayland only when /tmp/.X11-unix is writable by all (mode 1777, as
    systemd makes it); an X server started first without systemd may have made it 1755. Root
    may put it right; returns why not otherwise, or None."""
    path = "/tmp/.X11-unix"
    try:
        st = os.lstat(path)
    except FileNotFoundError:
        os.makedirs(path, exist_ok=True)
        st = os.lstat(path)
    if st.st_mode & 0o1777 == 0o1777:
        return None
    if os.geteuid() == 0 and st.st_uid == 0:
        os.chmod(path, 0o1777)
        return None
    return (f"{path} has mode {oct(st.st_mode & 0o7777)}; mutter starts XWayland only when it "
            "is 1777 (chmod 1777 it as root)")


def _gio():
    import gi

    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    return Gio, GLib


class RemoteInput:
    """Keys and pointer through org.gnome.Mutter.RemoteDesktop on the session's bus. The same
    key syntax as xserver.XServer.key: 'alt+n', 'ctrl+a', 'Return'. Every call returns the
    monotonic time at which mutter had the press."""

    def __init__(self, bus_address, log=None):
        Gio, GLib = _gio()
        self._GLib = GLib
        self._log = log
        self.bus = Gio.DBusConnection.new_for_address_sync(
            bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        path = wait_until(self._create_session, 10, "mutter's remote-desktop service")
        self.session = path
        self._call(path, "Start", None)
        # The first key after Start may be lost: a harmless one first.
        self.key("Shift_L")
        self._corner()

    def _create_session(self):
        try:
            reply = self.bus.call_sync("org.gnome.Mutter.RemoteDesktop",
                                       "/org/gnome/Mutter/RemoteDesktop",
                                       "org.gnome.Mutter.RemoteDesktop", "CreateSession", None,
                                       self._GLib.VariantType.new("(o)"), 0, 5000, None)
        except Exception:
            return None
        return reply.unpack()[0]

    def _call(self, path, method, args):
        self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path,
                           "org.gnome.Mutter.RemoteDesktop.Session", method, args, None, 0,
                           20000, None)
        return now()

    def close(self):
        try:
            self._call(self.session, "Stop", None)
        except Exception:
            pass
        try:
            self.bus.close_sync(None)
        except Exception:
            pass

    # ---- keys -----------------------------------------------------------------------------

    def _press(self, sym, down):
        return self._call(self.session, "NotifyKeyboardKeysym",
                          self._GLib.Variant("(ub)", (sym, down)))

    def key(self, combo, delay=0.03):
        """Presses and releases a key with modifiers; mutter adds Shift where the key needs
        it."""
        mods, key = parse_combo(combo)
        held = [keysym(m) for m in mods]
        sym = keysym(key)
        for m in held:
            self._press(m, True)
        t = self._press(sym, True)
        time.sleep(delay)
        self._press(sym, False)
        for m in reversed(held):
            self._press(m, False)
        time.sleep(delay)
        return t

    def type(self, text, delay=0.06):
        times = []
        for ch in text:
            times.append(self.key({" ": "space", "\n": "Return"}.get(ch, ch)))
            time.sleep(delay)
        return times

    # ---- the pointer ----------------------------------------------------------------------

    def _corner(self):
        self._call(self.session, "NotifyPointerMotionRelative",
                   self._GLib.Variant("(dd)", (-10000.0, -10000.0)))
        self.pointer = (0, 0)

    def move(self, x, y):
        self._corner()
        return self._call(self.session, "NotifyPointerMotionRelative",
                          self._GLib.Variant("(dd)", (float(x), float(y))))

    def click(self, x, y):
        """Moves the pointer to a point of the screen (the compositor's, not a window's) and
        clicks the left button; returns when the press was sent."""
        self.move(x, y)
        time.sleep(0.05)
        t = self._call(self.session, "NotifyPointerButton",
                       self._GLib.Variant("(ib)", (_BTN_LEFT, True)))
        time.sleep(0.03)
        self._call(self.session, "NotifyPointerButton",
                   self._GLib.Variant("(ib)", (_BTN_LEFT, False)))
        return t


def wait_for_file(path, service, seconds, what):
    """The stripped text of a file another process writes, once it is there."""

    def look():
        if not service.running():
            raise Failure(f"{service.name} ended before {what}: {service.output()[-600:]}")
        try:
            with open(path) as f:
                return f.read().strip() or None
        except FileNotFoundError:
            return None

    return wait_until(look, seconds, what)


class ForeignWindow:
    """A plain X window of another program (the driver itself, on XWayland), for taking the
    focus away from the game as a player who turns to another application does."""

    def __init__(self, display, title="Another program", size=(400, 300), wm_class=None):
        from Xlib import X, Xatom, display as xdisplay

        self.d = xdisplay.Display(display)
        screen = self.d.screen()
        self.win = screen.root.create_window(0, 0, size[0], size[1], 0, screen.root_depth,
                                             X.InputOutput, X.CopyFromParent,
                                             background_pixel=screen.white_pixel,
                                             event_mask=X.ExposureMask | X.KeyPressMask
                                             | X.PropertyChangeMask)
        self.win.set_wm_name(title)
        if wm_class:
            self.win.set_wm_class(*wm_class)
        self.win.change_property(self.d.intern_atom("_NET_WM_NAME"),
                                 self.d.intern_atom("UTF8_STRING"), 8, title.encode())
        self.win.change_property(self.d.intern_atom("_NET_WM_PID"), Xatom.CARDINAL, 32,
                                 [os.getpid()])
        self.win.map()
        self.d.sync()
        self.id = self.win.id

    def server_time(self):
        """The X server's time now, read from the event that a property change makes."""
        from Xlib import X, Xatom

        self.win.change_property(self.d.intern_atom("VEROREZ_TIME"), Xatom.CARDINAL, 32, [0])
        self.d.sync()
        while True:
            ev = self.d.next_event()
            if ev.type == X.PropertyNotify:
                return ev.time

    def busy(self):
        """Says that the player uses this window now (_NET_WM_USER_TIME), as a program does on
        each key the player types into it: a window of another program shown later, without
        an input event of its own, must then not take the focus from it."""
        from Xlib import Xatom

        self.win.change_property(self.d.intern_atom("_NET_WM_USER_TIME"), Xatom.CARDINAL, 32,
                                 [self.server_time()])
        self.d.sync()

    def close(self):
        try:
            self.win.destroy()
            self.d.sync()
            self.d.close()
        except Exception:
            pass
