# SPDX-License-Identifier: GPL-3.0-or-later
"""One clock for everything the driver times, and waiting on a condition."""

import time


class Failure(Exception):
    """A check on the program failed; the message says what was expected and what was seen."""


def now():
    """Seconds on the monotonic clock (CLOCK_MONOTONIC), the one every timestamp here uses."""
    return time.monotonic()


def wait_until(predicate, seconds, what, interval=0.05):
    """Calls predicate until it returns something true, and returns that.

    Raises Failure naming `what` when `seconds` pass first. A predicate that raises
    LookupError (e.g. a control not there yet) counts as not yet true; the last such error is
    quoted in the failure."""
    deadline = now() + seconds
    last_error = None
    while True:
        try:
            result = predicate()
        except LookupError as e:
            result, last_error = None, e
        if result:
            return result
        if now() >= deadline:
            why = f" (last: {last_error})" if last_error else ""
            raise Failure(f"timed out after {seconds:g} s waiting for {what}{why}")
        time.sleep(interval)


def check(condition, message):
    """Raises Failure(message) unless condition holds."""
    if not condition:
        raise Failure(message)
