# SPDX-License-Identifier: GPL-3.0-or-later
"""Which X window shows a given accessible frame.

The accessibility tree knows a window's title, its process and its place on the screen; X
knows the same of its client windows. Two windows of one program may share a title (the
splash and the game window both do, and both are maximized), so the frame is matched on the
title and process first, then on its place and whether it is shown."""

from dataclasses import dataclass


@dataclass
class XWindowInfo:
    window: int
    title: str
    pid: int
    geometry: tuple  # (x, y, width, height) of the client area on the screen
    viewable: bool


def match_frame(title, pid, extents, showing, windows):
    """The X window id for a frame, from XWindowInfo candidates, or None when no candidate or
    more than one fits equally well."""
    same = [w for w in windows if w.title == title and (w.pid == pid or not w.pid)]
    if not same:
        return None

    def score(w):
        return ((w.viewable == showing) * 2 + (tuple(w.geometry) == tuple(extents)), w.pid == pid)

    best = max(score(w) for w in same)
    top = [w for w in same if score(w) == best]
    return top[0].window if len(top) == 1 else None
