# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows and controls as the accessibility tree (AT-SPI) shows them: found by
window title, role and accessible name, with their text, place on the screen and states.

Buttons are named by their caption without the '&'; controls without a caption carry an
accessible name ("Counter", "Timer", "Name of place 3", ...). Roles are AT-SPI's role names:
'frame', 'push button', 'text', 'label', 'image', 'menu item', 'popup menu', ...

Anything read from a control that has gone away raises Gone (a LookupError), which
clock.wait_until counts as 'not yet'."""

from .clock import Failure, wait_until
from .match import match_frame


class Gone(LookupError):
    pass


# The roles of top-level windows: a message box is an alert.
WINDOW_ROLES = ("frame", "dialog", "window", "alert")


def _pyatspi():
    import pyatspi  # after the session has set the bus addresses in the environment

    return pyatspi


class Control:
    """One node of the tree. Cheap to make; every read asks the program afresh."""

    def __init__(self, desktop, acc):
        self.desktop = desktop
        self.acc = acc

    def _ask(self, what, fn):
        try:
            return fn()
        except Gone:
            raise
        except Exception as e:  # D-Bus errors once the object is gone
            raise Gone(f"cannot read the {what} of {self.describe()}: {e}") from None

    @property
    def name(self):
        return self._ask("name", lambda: self.acc.name)

    @property
    def role(self):
        return self._ask("role", lambda: self.acc.getRoleName())

    def describe(self):
        try:
            return f"{self.acc.getRoleName()} {self.acc.name!r}"
        except Exception:
            return "a control that has gone"

    def __repr__(self):
        return f"<{self.describe()}>"

    def children(self):
        def read():
            self.acc.clear_cache()
            return [Control(self.desktop, c) for c in self.acc if c is not None]

        return self._ask("children", read)

    def descendants(self):
        for c in self.children():
            yield c
            yield from c.descendants()

    def find_all(self, role=None, name=None, showing=None):
        out = []
        for c in self.descendants():
            try:
                if ((role is None or c.role == role) and (name is None or c.name == name)
                        and (showing is None or c.showing() == showing)):
                    out.append(c)
            except Gone:
                pass
        return out

    def find(self, role=None, name=None, showing=None):
        """The first descendant with this role and name; Gone if there is none."""
        found = self.find_all(role, name, showing)
        if not found:
            raise Gone(f"no {role or 'control'} named {name!r} in {self.describe()}")
        return found[0]

    def text(self):
        """The text of a text box; of a control without text (a label), its name."""

        def read():
            try:
                t = self.acc.queryText()
            except NotImplementedError:
                return self.acc.name
            return t.getText(0, t.characterCount)

        return self._ask("text", read)

    def extents(self):
        """(x, y, width, height) on the screen."""

        def read():
            e = self.acc.queryComponent().getExtents(_pyatspi().DESKTOP_COORDS)
            return (e.x, e.y, e.width, e.height)

        return self._ask("place", read)

    def centre(self):
        x, y, w, h = self.extents()
        return x + w // 2, y + h // 2

    def click(self):
        """Clicks the control's centre as a player would (XTest); returns when the press was
        sent."""
        return self.desktop.session.x.click(*self.centre())

    def press(self):
        """Presses the control through its accessible action, as a screen reader or a switch
        user does: no key or pointer event reaches the desktop. Returns when it was asked."""
        from .clock import now

        def act():
            actions = self.acc.queryAction()
            names = [actions.getName(i).lower() for i in range(actions.nActions)]
            for wanted in ("press", "click", "activate", "showmenu"):
                if wanted in names:
                    t = now()
                    actions.doAction(names.index(wanted))
                    return t
            raise Gone(f"{self.describe()} has no press action (it has {names})")

        return self._ask("press action", act)

    def set_text(self, text):
        """Replaces the text of a text box through the accessibility tree, as a screen reader
        or an on-screen keyboard may."""
        return self._ask("editable text",
                         lambda: self.acc.queryEditableText().setTextContents(text))

    def selection(self):
        """(start, end) of a text box's selected text, or None when nothing is selected."""

        def read():
            t = self.acc.queryText()
            if t.getNSelections() == 0:
                return None
            start, end = t.getSelection(0)
            return (start, end) if end > start else None

        return self._ask("selection", read)

    def description(self):
        return self._ask("description", lambda: self.acc.description)

    def labelled_by(self):
        """The names of the controls that label this one (a label whose buddy it is)."""

        def read():
            kind = _pyatspi().RELATION_LABELLED_BY
            return [r.getTarget(i).name for r in self.acc.getRelationSet()
                    if r.getRelationType() == kind for i in range(r.getNTargets())]

        return self._ask("labels", read)

    def states(self):
        def read():
            self.acc.clear_cache()
            return set(s.value_nick for s in self.acc.getState().getStates())

        return self._ask("states", read)

    def showing(self):
        return "showing" in self.states()

    def enabled(self):
        return "enabled" in self.states()

    def focused(self):
        return "focused" in self.states()

    def frame(self):
        """The window (frame) this control lies in."""
        a = self.acc
        while a is not None and a.getRoleName() not in WINDOW_ROLES:
            a = self._ask("window", lambda: a.parent)
        if a is None:
            raise Gone(f"{self.describe()} is in no window")
        return Control(self.desktop, a)

    def window(self):
        """The X client window showing this control's frame; Gone when none fits."""
        f = self.frame()
        x = self.desktop.session.x
        w = match_frame(f.name, self.desktop.pid_of(f), f.extents(), f.showing(),
                        x.windows_info())
        if w is None:
            raise Gone(f"no X window, or more than one, fits {f.describe()}")
        return w

    def dump(self, depth=0):
        """The subtree as text, for looking at it (and for failure messages)."""
        try:
            line = f"{'  ' * depth}{self.role} {self.name!r} {self.extents()}"
            states = self.states() & {"showing", "enabled", "focused", "active"}
            line += " " + ",".join(sorted(states))
            if self.role == "text":
                line += f" text={self.text()!r}"
        except Gone:
            return f"{'  ' * depth}(gone)\n"
        return line + "\n" + "".join(c.dump(depth + 1) for c in self.children())


class Desktop:
    """The accessibility client of a Session (session.a11y)."""

    def __init__(self, session):
        self.session = session
        self.registry = _pyatspi().Registry

    def close(self):
        pass

    def pid_of(self, control):
        return control.acc.get_process_id()

    def app(self, pid, seconds=10):
        """The application of a process, once it is on the accessibility bus."""

        def look():
            desktop = self.registry.getDesktop(0)
            for a in desktop:
                try:
                    if a is not None and a.get_process_id() == pid:
                        return Control(self, a)
                except Exception:
                    pass
            return None

        return wait_until(look, seconds, f"process {pid} on the accessibility bus")

    def frames(self, program, seconds=10):
        """The program's top-level windows (frames and dialogs), shown or not."""
        return [c for c in self.app(program.pid, seconds).children()
                if c.role in WINDOW_ROLES]

    def find_frame(self, program, title=None, containing=None, showing=True):
        """A window of the program with this title, holding a control with the accessible
        name `containing`; Gone if none yet."""
        for f in self.frames(program):
            try:
                if title is not None and f.name != title:
                    continue
                if showing is not None and f.showing() != showing:
                    continue
                if containing is not None and not f.find_all(name=containing):
                    continue
                return f
            except Gone:
                continue
        raise Gone(f"no window titled {title!r}" +
                   (f" holding {containing!r}" if containing else "") + " is shown")

    def wait_frame(self, program, title=None, containing=None, seconds=10):
        """Waits for find_frame; raises Failure with the windows there are on a time-out."""
        try:
            return wait_until(lambda: self.find_frame(program, title, containing), seconds,
                              f"a window titled {title!r}" +
                              (f" holding {containing!r}" if containing else ""))
        except Failure as e:
            try:
                there = ", ".join(f"{f.name!r} ({'shown' if f.showing() else 'hidden'})"
                                  for f in self.frames(program, 1))
            except Exception:
                there = "none"
            raise Failure(f"{e}; windows there: {there}") from None

    def control(self, program, name, role=None, title=None, seconds=5):
        """Waits for a control of the program by accessible name (in any shown window, or in
        the window titled `title`)."""

        def look():
            for f in self.frames(program):
                if (title is None or f.name == title) and f.showing():
                    found = f.find_all(role=role, name=name)
                    if found:
                        return found[0]
            raise Gone(f"no {role or 'control'} named {name!r}")

        return wait_until(look, seconds, f"the {role or 'control'} {name!r}")
