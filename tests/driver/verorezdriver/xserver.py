# SPDX-License-Identifier: GPL-3.0-or-later
"""The X side: windows and their properties, input as a player's, screenshots, and the
program's windows mapping as it happens.

Input goes through XTest, so keys pass through the server's keyboard mapping and land in
whichever window has the focus, as a player's would. Every input call returns the monotonic
time (clock.now) at which the server had the events."""

import select

from PIL import Image
from Xlib import X, XK, Xatom, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

from .clock import now

XK.load_keysym_group("xkb")  # ISO_Level3_Shift, AltGr on most layouts

_MODIFIERS = {
    "ctrl": "Control_L",
    "control": "Control_L",
    "shift": "Shift_L",
    "alt": "Alt_L",
    "super": "Super_L",
    "altgr": "ISO_Level3_Shift",  # on layouts that have it, such as 'de'
}
_ALIASES = {"enter": "Return", "esc": "Escape", "del": "Delete", "tab": "Tab", "space": "space"}

_WINDOW_ERRORS = (xerror.BadWindow, xerror.BadDrawable, xerror.BadMatch, xerror.BadValue)


def parse_combo(combo):
    """'ctrl+shift+a' -> (['Control_L', 'Shift_L'], 'a')."""
    *mods, key = combo.split("+")
    names = []
    for m in mods:
        if m.lower() not in _MODIFIERS:
            raise ValueError(f"unknown modifier {m!r} in {combo!r}")
        names.append(_MODIFIERS[m.lower()])
    return names, _ALIASES.get(key.lower(), key)


def keysym(name):
    """The keysym of a name such as 'a', 'A', 'Return', 'F4', or of a single character."""
    sym = XK.string_to_keysym(name)
    if not sym and len(name) == 1:
        sym = ord(name)
    if not sym:
        raise ValueError(f"no keysym named {name!r}")
    return sym


def icon_sizes(cardinals):
    """The (width, height) of each image in a _NET_WM_ICON value: width, height, then that
    many pixels, repeated. A truncated last image is left out."""
    sizes, i = [], 0
    while i + 2 <= len(cardinals):
        w, h = cardinals[i], cardinals[i + 1]
        if w <= 0 or h <= 0 or i + 2 + w * h > len(cardinals):
            break
        sizes.append((w, h))
        i += 2 + w * h
    return sizes


class XServer:
    """A connection to the session's X server."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        # Windows come and go between an event and a look at them: a request on a window that
        # has gone is answered with None or False here, not with a message.
        self.d.set_error_handler(lambda *args: None)
        self.root = self.d.screen().root
        self.last_release = None
        if not self.d.has_extension("XTEST"):
            raise RuntimeError("the X server has no XTEST extension")

    def close(self):
        self.d.close()

    def atom(self, name):
        return self.d.intern_atom(name)

    def atom_name(self, atom):
        return self.d.get_atom_name(atom)

    # ---- properties -----------------------------------------------------------------------

    def prop(self, window, name, type_=X.AnyPropertyType):
        """The value of a property (a list of numbers or bytes), or None."""
        try:
            w = self.d.create_resource_object("window", window)
            p = w.get_full_property(self.atom(name), type_)
        except _WINDOW_ERRORS:
            return None
        return None if p is None else p.value

    def prop_atoms(self, window, name):
        return [self.atom_name(a) for a in (self.prop(window, name, Xatom.ATOM) or [])]

    def title(self, window):
        v = self.prop(window, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if v is None:
            v = self.prop(window, "WM_NAME")
        if v is None:
            return None
        return v.decode("utf-8", "replace") if isinstance(v, bytes) else str(v)

    def pid(self, window):
        v = self.prop(window, "_NET_WM_PID", Xatom.CARDINAL)
        return int(v[0]) if v else 0

    def wm_class(self, window):
        """(instance, class), or None."""
        v = self.prop(window, "WM_CLASS", Xatom.STRING)
        if not v:
            return None
        parts = v.decode("latin-1").split("\0")
        return parts[0], parts[1] if len(parts) > 1 else ""

    def wm_state(self, window):
        """The _NET_WM_STATE atoms by name, e.g. {'_NET_WM_STATE_MAXIMIZED_VERT', ...}."""
        return set(self.prop_atoms(window, "_NET_WM_STATE"))

    def is_maximized(self, window):
        s = self.wm_state(window)
        return {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= s

    def motif_hints(self, window):
        """The five numbers of _MOTIF_WM_HINTS (flags, functions, decorations, input mode,
        status), or None."""
        v = self.prop(window, "_MOTIF_WM_HINTS")
        return None if v is None else [int(x) for x in v]

    def icon_sizes(self, window):
        v = self.prop(window, "_NET_WM_ICON", Xatom.CARDINAL)
        return icon_sizes([int(x) for x in v]) if v is not None else []

    def frame_extents(self, window):
        """(left, right, top, bottom) of the window manager's frame, or None."""
        v = self.prop(window, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(int(x) for x in v) if v else None

    # ---- windows --------------------------------------------------------------------------

    def client_list(self):
        """Managed client windows, bottom to top (_NET_CLIENT_LIST_STACKING)."""
        return [int(w) for w in self.prop(self.root.id, "_NET_CLIENT_LIST_STACKING") or []]

    def active_window(self):
        v = self.prop(self.root.id, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return int(v[0]) if v and v[0] else None

    def wm_running(self):
        return bool(self.prop(self.root.id, "_NET_SUPPORTING_WM_CHECK"))

    def top_level_windows(self):
        """Client windows: those the window manager lists, and mapped override-redirect
        children of the root (menus, tooltips) that it does not."""
        wins = self.client_list()
        try:
            for child in self.root.query_tree().children:
                a = child.get_attributes()
                if a.override_redirect and a.map_state == X.IsViewable and child.id not in wins:
                    wins.append(child.id)
        except _WINDOW_ERRORS:
            pass
        return wins

    def mapped(self, window):
        """Mapped by the program (it may still be unviewable inside an unmapped parent)."""
        try:
            w = self.d.create_resource_object("window", window)
            return w.get_attributes().map_state != X.IsUnmapped
        except _WINDOW_ERRORS:
            return False

    def viewable(self, window):
        try:
            w = self.d.create_resource_object("window", window)
            return w.get_attributes().map_state == X.IsViewable
        except _WINDOW_ERRORS:
            return False

    def exists(self, window):
        try:
            self.d.create_resource_object("window", window).get_attributes()
            return True
        except _WINDOW_ERRORS:
            return False

    def geometry(self, window):
        """(x, y, width, height) of the window's inside on the screen, or None if it is gone."""
        try:
            w = self.d.create_resource_object("window", window)
            g = w.get_geometry()
            t = self.root.translate_coords(w, 0, 0)
            return (t.x, t.y, g.width, g.height)
        except _WINDOW_ERRORS:
            return None

    def top_level(self, window):
        """The window's top-level ancestor under the root (its window manager frame), or the
        window itself when it has none; None if it is gone."""
        try:
            w = self.d.create_resource_object("window", window)
            while True:
                parent = w.query_tree().parent
                if parent.id == self.root.id:
                    return w.id
                w = parent
        except _WINDOW_ERRORS:
            return None

    def frame_geometry(self, window):
        """(x, y, width, height) of the window with its window manager frame: the top-level
        ancestor under the root."""
        try:
            w = self.d.create_resource_object("window", window)
            while True:
                parent = w.query_tree().parent
                if parent.id == self.root.id:
                    break
                w = parent
            g = w.get_geometry()
            return (g.x, g.y, g.width + 2 * g.border_width, g.height + 2 * g.border_width)
        except _WINDOW_ERRORS:
            return None

    def windows_info(self):
        """XWindowInfo of every top-level client window, for match.match_frame."""
        from .match import XWindowInfo

        out = []
        for w in self.top_level_windows():
            g = self.geometry(w)
            if g is not None:
                out.append(XWindowInfo(w, self.title(w) or "", self.pid(w), g, self.viewable(w)))
        return out

    def work_area(self):
        """(x, y, width, height) of the screen that windows may cover (_NET_WORKAREA)."""
        v = self.prop(self.root.id, "_NET_WORKAREA", Xatom.CARDINAL)
        return tuple(int(n) for n in v[:4]) if v else None

    def allowed_actions(self, window):
        """What the window manager lets the player do with a window, e.g. {'CLOSE', 'MOVE'}
        (_NET_WM_ALLOWED_ACTIONS without its prefix)."""
        return {a.replace("_NET_WM_ACTION_", "") for a in
                self.prop_atoms(window, "_NET_WM_ALLOWED_ACTIONS")}

    def above(self, upper, lower):
        """True when window upper is stacked above window lower (both managed)."""
        stack = self.client_list()
        return upper in stack and lower in stack and stack.index(upper) > stack.index(lower)

    def close_window(self, window):
        """Asks the window manager to close a window, as its frame's close button would."""
        ev = xevent.ClientMessage(window=self.d.create_resource_object("window", window),
                                  client_type=self.atom("_NET_CLOSE_WINDOW"),
                                  data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.d.flush()

    def activate(self, window):
        """Asks the window manager to activate a window, as a pager or a click would."""
        ev = xevent.ClientMessage(window=self.d.create_resource_object("window", window),
                                  client_type=self.atom("_NET_ACTIVE_WINDOW"),
                                  data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.d.flush()

    # ---- input ----------------------------------------------------------------------------

    def _sent(self):
        self.d.sync()
        return now()

    def keycode(self, keysym_name):
        """(keycode, needs_shift) for a keysym name such as 'a', 'A', 'Return', 'F4'."""
        sym = keysym(keysym_name)
        codes = list(self.d.keysym_to_keycodes(sym))
        if not codes:
            raise ValueError(f"no key on this keyboard makes {keysym_name!r}")
        code, index = min(codes, key=lambda c: c[1])
        return code, index % 2 == 1

    def key(self, combo, delay=0.03):
        """Presses and releases a key with modifiers, e.g. 'alt+F4', 'ctrl+q', 'Return'."""
        mods, key = parse_combo(combo)
        code, shift = self.keycode(key)
        held = [self.keycode(m)[0] for m in mods]
        if shift and "Shift_L" not in mods:
            held.append(self.keycode("Shift_L")[0])
        for c in held:
            xtest.fake_input(self.d, X.KeyPress, c)
        xtest.fake_input(self.d, X.KeyPress, code)
        t = self._sent()
        _sleep(delay)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for c in reversed(held):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self._sent()
        _sleep(delay)
        return t

    def keys(self, *combos, delay=0.06):
        times = []
        for c in combos:
            times.append(self.key(c))
            _sleep(delay)
        return times

    def type(self, text, delay=0.06):
        """Types text key by key; each character must be on the keyboard map."""
        times = []
        for ch in text:
            name = {" ": "space", "\n": "Return"}.get(ch, ch)
            times.append(self.key(name))
            _sleep(delay)
        return times

    def send_key(self, window, combo):
        """Sends a key press and release straight to a window (XSendEvent), as another program
        could, bypassing the keyboard and the focus. Returns the time they were sent."""
        mods, key = parse_combo(combo)
        code, shift = self.keycode(key)
        state = 0
        for m in mods + (["Shift_L"] if shift else []):
            state |= {"Control_L": X.ControlMask, "Shift_L": X.ShiftMask,
                      "Alt_L": X.Mod1Mask, "Super_L": X.Mod4Mask}[m]
        w = self.d.create_resource_object("window", window)
        t = None
        for kind in (xevent.KeyPress, xevent.KeyRelease):
            ev = kind(time=X.CurrentTime, root=self.root, window=w, same_screen=1, child=X.NONE,
                      root_x=0, root_y=0, event_x=0, event_y=0, state=state, detail=code)
            w.send_event(ev, event_mask=X.KeyPressMask | X.KeyReleaseMask)
            t = t or self._sent()
        self._sent()
        return t

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        return self._sent()

    def click(self, x, y, button=1):
        """Moves the pointer to a screen point and clicks; returns when the press was sent.
        The release, which is when a push button acts, was sent at .last_release."""
        self.move(x, y)
        _sleep(0.02)
        xtest.fake_input(self.d, X.ButtonPress, button)
        t = self._sent()
        _sleep(0.02)
        xtest.fake_input(self.d, X.ButtonRelease, button)
        self.last_release = self._sent()
        return t

    def map_keycode(self, keycode, keysym_name):
        """Gives a keycode one keysym, as `xmodmap -e 'keycode N = NAME'` does. Do it before the
        program starts, so that it reads the keyboard map with it."""
        sym = XK.string_to_keysym(keysym_name)
        if not sym:
            raise ValueError(f"no keysym named {keysym_name!r}")
        width = len(self.d.get_keyboard_mapping(keycode, 1)[0])
        self.d.change_keyboard_mapping(keycode, [tuple([sym] + [X.NoSymbol] * (width - 1))])
        self.d.sync()
        # This connection's own copy of the map learns of the change only from an event it may
        # not have read yet.
        self.d._update_keymap(keycode, 1)

    def set_layout(self, layout, options=None):
        """Gives the keyboard an XKB layout, as `setxkbmap LAYOUT` does (e.g. 'de', or 'us,ru' for
        two groups, with options such as 'grp:caps_toggle' to switch them). Do it before the
        program starts, so that it reads the keyboard map with it."""
        import subprocess

        subprocess.run(["setxkbmap", "-display", self.d.get_display_name(), layout,
                        *(["-option", options] if options else [])], check=True)
        self.d.sync()
        first = self.d.display.info.min_keycode
        self.d._update_keymap(first, self.d.display.info.max_keycode - first + 1)

    def keysym_of(self, keycode):
        return self.d.keycode_to_keysym(keycode, 0)

    # ---- pixels ---------------------------------------------------------------------------

    def screenshot(self, rect=None):
        """The screen, or a rectangle (x, y, w, h) of it, as a PIL RGB image."""
        geo = self.root.get_geometry()
        x, y, w, h = rect or (0, 0, geo.width, geo.height)
        if self.d.screen().root_depth not in (24, 32):
            raise RuntimeError("screenshots need a 24-bit screen")
        img = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (w, h), img.data, "raw", "BGRX")


class OtherApplication:
    """A window of another program that the player works in: the window manager gives it the
    focus, and `work()` stamps it with the time of the player's latest input, as a toolkit does
    at every key press. A window manager that prevents focus stealing then refuses the focus to
    a window of the game shown without a fresh input event of its own."""

    def __init__(self, server, title="Another program"):
        self.x = server
        d = server.d
        self.window = server.root.create_window(
            900, 600, 300, 200, 0, d.screen().root_depth,
            background_pixel=d.screen().white_pixel, event_mask=X.PropertyChangeMask)
        self.id = self.window.id
        self.window.set_wm_name(title)
        self.window.set_wm_class("other", "Other")
        self.window.map()
        d.sync()

    def work(self):
        """Notes input now: the server's time, read from a property change, as the window's
        _NET_WM_USER_TIME."""
        d = self.x.d
        self.window.change_property(self.x.atom("_VEROREZ_DRIVER_NOW"), Xatom.CARDINAL, 32, [0])
        d.flush()
        deadline = now() + 2
        t = None
        while t is None and now() < deadline:
            while d.pending_events():
                ev = d.next_event()
                if ev.type == X.PropertyNotify and ev.window.id == self.id:
                    t = ev.time
            if t is None:
                select.select([d], [], [], 0.1)
        if t is None:
            raise RuntimeError("the X server did not report the property change")
        self.window.change_property(self.x.atom("_NET_WM_USER_TIME"), Xatom.CARDINAL, 32, [t])
        d.sync()

    def close(self):
        self.window.destroy()
        self.x.d.sync()


def _sleep(seconds):
    import time

    if seconds > 0:
        time.sleep(seconds)


class MapWatcher:
    """Notes, on its own connection, each top-level window made, mapped and unmapped, with the
    monotonic time at which the event was read. Call pump() (or wait_for) often: an event is
    timed when it is read."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.d.set_error_handler(lambda *args: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.created = {}  # window -> time its X window was made
        self.log = []  # MapEvent, in order
        self._seen = 0
        self._thread = None
        self._stop = False
        self._states = None  # window -> [(time, mapped, _NET_WM_STATE atoms)], once asked for

    def start(self):
        """Reads events on a thread of its own from now on, so that each is timed as it comes
        whatever the caller is doing; wait_for then only looks at the log."""
        import threading

        if self._thread is None:
            self._thread = threading.Thread(target=self._run, name="map-watcher", daemon=True)
            self._thread.start()

    def _run(self):
        while not self._stop:
            self.pump(0.05)

    def follow_states(self):
        """From now on also notes, for each top-level window made, its _NET_WM_STATE when it
        is mapped and at every change: whether a state held from the first map on. Call before
        the program starts, and start() the thread, so that each value is read as it comes."""
        if self._states is None:
            self._states = {}
            self._state_atom = self.d.intern_atom("_NET_WM_STATE")

    def states(self, window):
        """The _NET_WM_STATE values noted for a window, oldest first, as (time, mapped by then,
        set of atom names)."""
        return list((self._states or {}).get(window, []))

    def _note_state(self, w, t):
        try:
            p = w.get_full_property(self._state_atom, Xatom.ATOM)
            atoms = {self.d.get_atom_name(a) for a in p.value} if p is not None else set()
        except _WINDOW_ERRORS:
            return
        notes = self._states.setdefault(w.id, [])
        mapped = any(e.mapped and e.window == w.id for e in self.log)
        notes.append((t, mapped, atoms))

    def close(self):
        if self._thread is not None:
            self._stop = True
            self._thread.join(2)
        self.d.close()

    def _title(self, w):
        try:
            p = w.get_full_property(self.d.intern_atom("_NET_WM_NAME"), 0)
            if p is None:
                p = w.get_full_property(Xatom.WM_NAME, 0)
            if p is None:
                return ""
            v = p.value
            return v.decode("utf-8", "replace") if isinstance(v, bytes) else str(v)
        except _WINDOW_ERRORS:
            return ""

    def _pid(self, w):
        try:
            p = w.get_full_property(self.d.intern_atom("_NET_WM_PID"), Xatom.CARDINAL)
            return int(p.value[0]) if p else 0
        except _WINDOW_ERRORS:
            return 0

    def _note(self, w, mapped, t):
        self.log.append(MapEvent(w.id, self._title(w), self._pid(w), mapped, t,
                                 self.created.get(w.id)))

    def pump(self, timeout=0.0):
        """Reads the events that have come, waiting up to timeout seconds for the first."""
        if not self.d.pending_events():
            r, _, _ = select.select([self.d.fileno()], [], [], max(0.0, timeout))
            if not r:
                return
        while self.d.pending_events():
            e = self.d.next_event()
            t = now()
            if e.type == X.CreateNotify and e.parent.id == self.root.id:
                self.created[e.window.id] = t
                try:
                    mask = X.StructureNotifyMask
                    if self._states is not None:
                        mask |= X.PropertyChangeMask
                    e.window.change_attributes(event_mask=mask)
                    if e.window.get_attributes().map_state == X.IsViewable:
                        self._note(e.window, True, t)
                        if self._states is not None:
                            self._note_state(e.window, t)
                except _WINDOW_ERRORS:
                    pass
            elif e.type == X.MapNotify and e.event.id == e.window.id:
                self._note(e.window, True, t)
                if self._states is not None:
                    self._note_state(e.window, t)
            elif (e.type == X.PropertyNotify and self._states is not None
                  and e.atom == self._state_atom):
                self._note_state(e.window, t)
            elif e.type == X.UnmapNotify and e.event.id == e.window.id:
                self._note(e.window, False, t)

    def wait_for(self, predicate, deadline):
        """The first MapEvent not yet returned that satisfies predicate, or None at deadline
        (a clock.now() time)."""
        while True:
            for i in range(self._seen, len(self.log)):
                if predicate(self.log[i]):
                    self._seen = i + 1
                    return self.log[i]
            left = deadline - now()
            if left <= 0:
                return None
            if self._thread is not None:
                _sleep(min(left, 0.005))
            else:
                self.pump(min(left, 0.1))

    def idle_until(self, deadline):
        """Waits until deadline, reading events meanwhile so that each is timed as it comes."""
        while now() < deadline:
            if self._thread is not None:
                _sleep(min(deadline - now(), 0.05))
            else:
                self.pump(min(deadline - now(), 0.1))


class MapEvent:
    __slots__ = ("window", "title", "pid", "mapped", "at", "created")

    def __init__(self, window, title, pid, mapped, at, created):
        self.window, self.title, self.pid = window, title, pid
        self.mapped, self.at, self.created = mapped, at, created

    def __repr__(self):
        what = "mapped" if self.mapped else "unmapped"
        return f"<{self.title!r} 0x{self.window:x} {what} at {self.at:.3f}>"


class DamageWatcher:
    """Notes, on its own connection and thread, every rectangle drawn into a window and the
    windows inside it (XDamage, raw rectangles), in screen coordinates, with the monotonic time
    at which the server's report was read: when the new pixels were on the screen."""

    def __init__(self, name, window):
        from Xlib.ext import damage

        self.d = xdisplay.Display(name)
        self.d.set_error_handler(lambda *args: None)
        if not self.d.has_extension("DAMAGE"):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.d.damage_query_version()
        w = self.d.create_resource_object("window", window)
        origin = self.d.screen().root.translate_coords(w, 0, 0)
        self.origin = (origin.x, origin.y)
        self._damage = w.damage_create(damage.DamageReportRawRectangles)
        self._notify = self.d.extension_event.DamageNotify
        self.d.sync()
        self.log = []  # (time, x, y, width, height)
        self._stop = False
        import threading

        self._thread = threading.Thread(target=self._run, name="damage-watcher", daemon=True)
        self._thread.start()

    def _run(self):
        while not self._stop:
            if not self.d.pending_events():
                r, _, _ = select.select([self.d.fileno()], [], [], 0.05)
                if not r:
                    continue
            while self.d.pending_events():
                e = self.d.next_event()
                t = now()
                if e.type == self._notify:
                    a = e.area
                    self.log.append((t, a.x + self.origin[0], a.y + self.origin[1], a.width,
                                     a.height))

    def first(self, after, rect, deadline=None):
        """The time of the first drawing after `after` that touches the screen rectangle
        (x, y, width, height), waiting until deadline (a clock.now() time) for it; None if
        none came."""
        i = 0
        while True:
            log = self.log
            for j in range(i, len(log)):
                t, x, y, w, h = log[j]
                if t > after and _overlap((x, y, w, h), rect):
                    return t
            i = len(log)
            if deadline is None or now() >= deadline:
                return None
            _sleep(0.002)

    def close(self):
        self._stop = True
        self._thread.join(2)
        self.d.close()


def _overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
