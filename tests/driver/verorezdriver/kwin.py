# SPDX-License-Identifier: GPL-3.0-or-later
"""KDE's compositor as the test desktop: KWin on Wayland (virtual output), with XWayland for X
programs. A Session made with desktop="kwin" starts it (see session.py); this module holds what
only that desktop has.

What the desktop itself thinks of each window (its caption with KWin's "<2>", its frame on the
screen, which is active, the stacking) comes from KWin's scripting over D-Bus: a script prints
a line per window into KWin's log, tagged so that the driver finds its own answer there.
Setting workspace.activeClient activates a window as a click on it would."""

import json
import os
import shutil

from .clock import Failure, wait_until

# Run by KWin once it is ready (after XWayland): notes the DISPLAY it gave, then waits to be
# ended with the session. KWin starts each argument after "--" as a command of its own.
REPORTER = 'printf "%s\\n" "$DISPLAY" > "$1.part" && mv "$1.part" "$1" && exec sleep 100000\n'

# What a script reports of a window.
_WINDOW_JS = """
function describe(c) {
    var g = c.frameGeometry;
    return {caption: c.caption, pid: c.pid, active: c.active, stack: c.stackingOrder,
            x: g.x, y: g.y, width: g.width, height: g.height, wayland: !!c.wayland,
            minimized: c.minimized, transient: c.transient};
}
"""


def plain_copy(tmp):
    """A copy of kwin_wayland without its file capability (cap_sys_resource), which a
    container may refuse to execute."""
    copy = os.path.join(tmp, "kwin_wayland")
    shutil.copyfile(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", copy)
    os.chmod(copy, 0o755)
    return copy


class Window:
    """A window as KWin sees it, at the time it was asked."""

    def __init__(self, fields):
        self.caption = fields["caption"]
        self.pid = fields["pid"]
        self.active = fields["active"]
        self.stack = fields["stack"]  # higher is above
        self.frame = (fields["x"], fields["y"], fields["width"], fields["height"])
        self.wayland = fields["wayland"]
        self.minimized = fields["minimized"]

    def __repr__(self):
        return (f"<{self.caption!r} pid {self.pid} frame {self.frame} stack {self.stack}"
                + (" active" if self.active else "") + ">")


class Scripting:
    """KWin's scripting on the session's bus; answers are read from KWin's log."""

    def __init__(self, bus_address, service, tmp):
        import gi

        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib

        self._GLib = GLib
        self.service = service  # kwin_wayland, whose output holds the scripts' prints
        self.tmp = tmp
        self.n = 0
        self.bus = Gio.DBusConnection.new_for_address_sync(
            bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def close(self):
        try:
            self.bus.close_sync(None)
        except Exception:
            pass

    def _call(self, method, args, reply=None):
        return self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", method,
                                  args, reply and self._GLib.VariantType.new(reply), 0, 10000,
                                  None)

    def run(self, body):
        """Runs a script whose body calls answer(value) for each value it reports; returns the
        values, decoded from JSON."""
        self.n += 1
        tag = f"VEROREZ-{os.getpid()}-{self.n}"
        path = os.path.join(self.tmp, f"script-{self.n}.js")
        with open(path, "w") as f:
            f.write(_WINDOW_JS + f'function answer(v) {{ print("{tag} " + JSON.stringify(v)); }}\n'
                    + body + f'\nprint("{tag} end");\n')
        plugin = f"verorez{self.n}"
        self._call("loadScript", self._GLib.Variant("(ss)", (path, plugin)), "(i)")
        self._call("start", None)
        try:
            lines = wait_until(lambda: self._answer(tag), 10, "KWin to run a script")
        finally:
            self._call("unloadScript", self._GLib.Variant("(s)", (plugin,)), "(b)")
        return lines

    def _answer(self, tag):
        out = self.service.output()
        if not self.service.running():
            raise Failure(f"KWin ended: {out[-600:]}")
        if f"{tag} end" not in out:
            return None
        prefix = tag + " "
        return [json.loads(line.split(prefix, 1)[1]) for line in out.splitlines()
                if prefix in line and not line.endswith(f"{tag} end")]

    def windows(self, pid=None):
        """The normal windows KWin manages, bottom to top; only a program's with pid."""
        found = [Window(v) for v in self.run(
            "var cs = workspace.clientList();\n"
            "for (var i = 0; i < cs.length; ++i) answer(describe(cs[i]));")]
        found.sort(key=lambda w: w.stack)
        return [w for w in found if pid is None or w.pid == pid]

    def activate(self, pid, caption):
        """Activates a program's window by its caption, as a click on it would."""
        done = self.run(
            "var cs = workspace.clientList();\n"
            "for (var i = 0; i < cs.length; ++i) {\n"
            f"    if (cs[i].pid == {int(pid)} && cs[i].caption == {json.dumps(caption)}) {{\n"
            "        workspace.activeClient = cs[i]; answer(true);\n"
            "    }\n"
            "}")
        if not done:
            raise Failure(f"KWin has no window {caption!r} of pid {pid} to activate")

    def work_area(self):
        """(x, y, width, height) that maximized windows cover."""
        a = self.run("answer(workspace.clientArea(KWin.MaximizeArea, workspace.activeScreen, "
                     "workspace.currentDesktop));")[0]
        return (a["x"], a["y"], a["width"], a["height"])
