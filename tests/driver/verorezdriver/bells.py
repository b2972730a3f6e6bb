# SPDX-License-Identifier: GPL-3.0-or-later
"""The X server's bell, counted: the RECORD extension shows every Bell request that any client
sends, as it reaches the server.

    bells = BellCounter(session.display)
    ...                       # the program beeps
    bells.count               # how many Bell requests were sent so far
    bells.stop()"""

import threading

from Xlib.display import Display
from Xlib.ext import record

from .clock import Failure

BELL = 104  # the core protocol's Bell request


def count_bells(data):
    """The Bell requests among the client requests in a RECORD datum (little-endian client)."""
    n, at = 0, 0
    while at + 4 <= len(data):
        if data[at] == BELL:
            n += 1
        length = 4 * int.from_bytes(data[at + 2:at + 4], "little")
        at += length or 4
    return n


class BellCounter:
    def __init__(self, display):
        self._control = Display(display)
        if not self._control.has_extension("RECORD"):
            raise Failure("the X server has no RECORD extension")
        self._data = Display(display)
        self.count = 0
        self._context = self._control.record_create_context(0, [record.AllClients], [{
            "core_requests": (BELL, BELL), "core_replies": (0, 0),
            "ext_requests": (0, 0, 0, 0), "ext_replies": (0, 0, 0, 0),
            "delivered_events": (0, 0), "device_events": (0, 0), "errors": (0, 0),
            "client_started": False, "client_died": False}])
        self._control.sync()
        self._thread = threading.Thread(target=self._run, name="bells", daemon=True)
        self._thread.start()

    def _run(self):
        self._data.record_enable_context(self._context, self._got)

    def _got(self, reply):
        if reply.category == record.FromClient:
            self.count += count_bells(reply.data)

    def stop(self):
        self._control.record_disable_context(self._context)
        self._control.sync()
        self._thread.join(3)
        self._control.record_free_context(self._context)
        self._control.close()
