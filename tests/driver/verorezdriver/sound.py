# SPDX-License-Identifier: GPL-3.0-or-later
"""The session's sound server seen from outside: the null sink's monitor recorded and
time-stamped as it arrives, the bursts of sound in it, and the streams the server plays.

    rec = session.record()          # needs Session(sound=True)
    ...                             # the program makes its sounds
    rec.stop()
    rec.onsets()                    # clock.now() times at which bursts of sound began

A sample's time is the arrival of the chunk that held it, less the samples after it in that
chunk: when it left the server's mixer, to within the few milliseconds of the recording's
latency. A real sound card adds its own buffer after that."""

import array
import os
import subprocess
import threading
import wave

from .clock import Failure, now, wait_until

RATE = 44100


def find_onsets(samples, threshold=0.01, gap=1323):
    """Indexes of the samples that begin a burst: above threshold (0..1 of full scale) after at
    least `gap` quiet samples (1323 are 30 ms at 44.1 kHz). The recording counts as starting
    after a silence."""
    limit = int(threshold * 32768)
    out, quiet = [], gap
    for i, v in enumerate(samples):
        if v > limit or v < -limit:
            if quiet >= gap:
                out.append(i)
            quiet = 0
        else:
            quiet += 1
    return out


def last_loud(samples, start, threshold=0.01):
    """The index of the last sample above threshold at or after start, or None."""
    limit = int(threshold * 32768)
    for i in range(len(samples) - 1, start - 1, -1):
        if samples[i] > limit or samples[i] < -limit:
            return i
    return None


def parse_sink_inputs(text):
    """[{'index': N, 'properties': {...}}] from the output of `pactl list sink-inputs`."""
    out, current, in_props = [], None, False
    for line in text.splitlines():
        if line.startswith("Sink Input #"):
            current = {"index": int(line.split("#", 1)[1]), "properties": {}}
            out.append(current)
            in_props = False
        elif current is not None and line.strip() == "Properties:":
            in_props = True
        elif current is not None and in_props and " = " in line:
            key, _, value = line.strip().partition(" = ")
            current["properties"][key] = value.strip('"')
        elif line and not line.startswith("\t\t"):
            in_props = False
    return out


class Recorder:
    """The null sink's monitor, recorded by parec (mono, 16-bit, 44.1 kHz) on a thread that
    notes when each chunk arrives."""

    def __init__(self, session, source=None):
        self.session = session
        self.source = source or f"{session.sink}.monitor"
        self.samples = array.array("h")
        self._marks = []  # (samples received up to and including a chunk, its arrival time)
        self._lock = threading.Lock()
        # A short fragment keeps the time stamps of arriving chunks close to the sound.
        self.proc = subprocess.Popen(
            ["parec", "-d", self.source, "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5", "--process-time-msec=2"],
            env=session.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, start_new_session=True)
        session._watch_group(self.proc.pid)
        self._thread = threading.Thread(target=self._read, name="recorder", daemon=True)
        self._thread.start()
        wait_until(lambda: len(self._marks) > 0 or self.proc.poll() is not None, 5,
                   "the monitor's first sound data", interval=0.005)
        if self.proc.poll() is not None:
            raise Failure(f"parec ended with status {self.proc.returncode}")

    def _read(self):
        fd, carry = self.proc.stdout.fileno(), b""
        while True:
            chunk = os.read(fd, 8192)
            t = now()
            if not chunk:
                return
            data = carry + chunk
            whole = len(data) - len(data) % 2
            carry = data[whole:]
            with self._lock:
                self.samples.frombytes(data[:whole])
                self._marks.append((len(self.samples), t))

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(3)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self._thread.join(3)
        self.proc.stdout.close()

    def time_of(self, index):
        """The clock.now() time at which sample `index` left the mixer."""
        with self._lock:
            marks = self._marks
            lo, hi = 0, len(marks)
            while lo < hi:  # the first chunk that holds the sample
                mid = (lo + hi) // 2
                if marks[mid][0] <= index:
                    lo = mid + 1
                else:
                    hi = mid
            if lo == len(marks):
                return marks[-1][1] if marks else 0.0
            count, at = marks[lo]
        return at - (count - index) / RATE

    def index_at(self, t):
        """The first sample that left the mixer at or after time t (an estimate)."""
        with self._lock:
            marks = list(self._marks)
        for count, at in marks:
            if at >= t:
                return max(0, count - int((at - t) * RATE))
        return len(self.samples)

    def onsets(self, threshold=0.01, gap_ms=30):
        """The times at which bursts of sound began."""
        with self._lock:
            samples = self.samples[:]
        return [self.time_of(i) for i in find_onsets(samples, threshold, int(gap_ms * RATE / 1000))]

    def last_sound(self, after, threshold=0.01):
        """The time the last sound ended, looking from time `after` on; None if all was quiet."""
        with self._lock:
            samples = self.samples[:]
        i = last_loud(samples, self.index_at(after), threshold)
        return None if i is None else self.time_of(i)

    def save(self, path):
        with self._lock:
            data = self.samples.tobytes()
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(data)


def sink_inputs(session):
    """The streams the session's sound server is playing now, with their properties."""
    out = subprocess.run(["pactl", "list", "sink-inputs"], env=session.env, capture_output=True,
                         text=True, timeout=10)
    if out.returncode != 0:
        raise Failure(f"pactl list sink-inputs failed: {out.stderr.strip()}")
    return parse_sink_inputs(out.stdout)
