# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real Verorez program on a private X desktop: the session and its services, the
accessibility tree, X windows and input, pixels, the high-score file and timing. Used by the
end-to-end tests and the benchmark; run with Debian's /usr/bin/python3."""

from .clock import Failure, check, now, wait_until
from .session import Program, Session, nobody

__all__ = ["Failure", "Program", "Session", "check", "nobody", "now", "wait_until"]
