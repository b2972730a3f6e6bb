# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen reader Orca on a session's accessibility bus, and what it says. Orca writes every
utterance to its debug file as a line "SPEECH OUTPUT: '...'", whether or not a speech
synthesizer is there to voice it; the driver reads those lines.

    reader = orca.ScreenReader(session)      # before the program starts, or after
    mark = reader.mark()
    ...
    reader.wait_said("got 3 points", 10, since=mark)
"""

import os
import re
import sys

from .clock import Failure, wait_until
from .session import Service

# Orca as /usr/bin/orca starts it with "-u SETTINGS --debug-file LOG", but with its log written
# line by line (the command's own log is block-buffered, so its last lines come late), and
# without the command's check for other copies of Orca run by the same user, which would refuse
# to start beside another session's (and whose --replace would end those).
_LAUNCH = """
import sys
settings, log = sys.argv[1:3]
sys.argv[1:] = []
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(settings, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# The utterance, then the voice it is spoken in (a dict, or a list of them), if any.
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{.*\}\]?)?$")


def utterance(line):
    """What a line of Orca's debug log says Orca spoke, or None for any other line."""
    m = _SPOKEN.search(line)
    return m.group(1) if m else None


def _silent_voice(directory):
    """A speech server configuration whose one voice says nothing, at once. Orca logs what it
    speaks whatever the voice does; the stand-in voice of a machine without a synthesizer plays
    a sound file instead, and on a busy machine Orca's cancel of it (at every key press) can
    wait for good, leaving Orca deaf to the rest of the test."""
    os.makedirs(os.path.join(directory, "modules"), exist_ok=True)
    with open(os.path.join(directory, "speechd.conf"), "w") as f:
        f.write('AddModule "silent" "sd_generic" "silent.conf"\n'
                'DefaultModule silent\n'
                'LanguageDefaultModule "en" "silent"\n')
    with open(os.path.join(directory, "modules", "silent.conf"), "w") as f:
        f.write('GenericExecuteSynth "true"\n'
                'AddVoice "en" "MALE1" "silent"\n')
    return directory


class ScreenReader:
    """Orca, and the speech server it talks to, on a session made with sound=True."""

    def __init__(self, session, seconds=30):
        self.session = session
        settings = session.new_dir("orca-settings")
        self.log_path = os.path.join(session.tmp, "orca-debug.log")
        env = dict(session.env)
        # Orca's speech server, started here and not by Orca's own autospawn, which can stall
        # Orca's start for many seconds, and would outlive the session. It speaks to the
        # session's sound server (a session made with sound=True), or gives up at once.
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        speechd = Service("speech-dispatcher",
                          ["speech-dispatcher", "--run-single", "--timeout", "0",
                           "--communication-method", "unix_socket", "--socket-path", socket,
                           "--config-dir", _silent_voice(session.new_dir("speechd-config"))],
                          env, os.path.join(session.tmp, "speechd.log"),
                          watchdog=session._watchdog_in)
        session.services.append(speechd)
        wait_until(lambda: os.path.exists(socket) or not speechd.running(), seconds,
                   "the speech server")
        if not speechd.running():
            raise Failure(f"speech-dispatcher ended: {speechd.output()[-600:]}")
        self.service = Service("orca", [sys.executable, "-c", _LAUNCH, settings, self.log_path],
                               env, os.path.join(session.tmp, "orca.log"),
                               watchdog=session._watchdog_in)
        session.services.append(self.service)
        session.keep("orca-speech.txt", lambda: "\n".join(self.spoken()).encode())
        session.keep("orca-output.log", lambda: self.service.output().encode())
        session.keep("orca-debug.log", lambda: self._read().encode())
        # Orca has found the desktop once it has written what it heard from the bus.
        wait_until(lambda: self._ready() or not self.service.running(), seconds,
                   "Orca to start")
        if not self.service.running():
            raise Failure(f"Orca ended: {self.service.output()[-600:]}")
        session.log("Orca runs on the accessibility bus")

    def _read(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def _ready(self):
        return "ORCA: ATSPI registry initialized" in self._read()

    def spoken(self):
        """Every utterance so far, in order."""
        return [u for u in map(utterance, self._read().splitlines()) if u is not None]

    def mark(self):
        """A point in the speech, for wait_said(since=...)."""
        return len(self.spoken())

    def said(self, fragment, since=0):
        """The utterances since the mark that hold the fragment."""
        return [u for u in self.spoken()[since:] if fragment in u]

    def wait_said(self, fragment, seconds, since=0):
        """Waits until Orca has said something holding the fragment; returns the utterance."""
        try:
            return wait_until(lambda: (self.said(fragment, since) or [None])[0], seconds,
                              f"Orca to say {fragment!r}")
        except Failure:
            heard = self.spoken()[since:]
            raise Failure(f"Orca did not say {fragment!r}; it said {heard[-15:]!r}") from None
