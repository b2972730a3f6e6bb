# SPDX-License-Identifier: GPL-3.0-or-later
"""Without a sound server the game plays on: the sound module loads, says once that the cues
will beep, every cue beeps (the X server counts the Bell requests), and neither the splash's
cues, the hits nor the exit add a word or hold up the windows. A cue that is a named pipe
holds up nothing either: it is said once and the game goes on. Nor does a sound module cut short
(which the system's loader would map past its end) or one that is a named pipe (which it would
wait on): one line says so, the cues beep, and the game plays."""

import os
import shutil
import sys
import time

from verorezdriver import e2e, verorez as v
from verorezdriver.bells import BellCounter
from verorezdriver.clock import check, now, wait_until


def body(s, verorez):
    bells = BellCounter(s.display)
    game = s.launch(verorez, cwd=s.new_dir("run1"))
    v.splash(s, game)
    time.sleep(3.5)  # the splash's three cues
    with open(f"/proc/{game.pid}/maps") as f:
        check("verorez-sound.so" in f.read(), "the sound module was not loaded")
    frame, window = v.enter_game(s, game)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    s.x.key("alt+n")
    wait_until(lambda: frame.find("text", "Timer").text() == "59", 3, "the game to start")
    t0 = now()
    while int(counter.text()) < 2 and now() - t0 < 20:
        bx, by, bw, bh = button.extents()
        s.x.click(bx + bw // 2, by + bh // 2)
        time.sleep(0.25)
    check(int(counter.text()) >= 2, "two hits did not score within 20 s")
    # One beep for each of the splash's three cues and for each hit.
    hits = int(counter.text())
    t1 = now()
    while bells.count < 3 + hits and now() - t1 < 3:
        time.sleep(0.05)
    time.sleep(0.3)
    check(bells.count == 3 + hits,
          f"{bells.count} beeps for the splash's 3 cues and {hits} hits, expected {3 + hits}")
    s.log(f"{bells.count} beeps: the splash's 3 cues and {hits} hits")
    s.x.key("ctrl+q")
    game.expect_exit(10, what="File > Exit")
    # Said at the start; the exit adds nothing.
    lines = [ln for ln in game.output().splitlines() if ln.strip()]
    check(len(lines) == 1 and "no sound server" in lines[0],
          f"expected one line saying there is no sound server, the game said: {lines}")
    s.log(f"hits scored; the one line: {lines[0]!r}")
    pipe_cue(s, verorez)
    damaged_module(s, verorez, "cut", "is damaged (it is cut short")
    damaged_module(s, verorez, "pipe", "cannot be read (it is a named pipe")


def pipe_cue(s, verorez):
    """The sound module reads the cues at the splash even without a server to send them to."""
    d = s.new_dir("pipe-cue")
    for f in ("verorez", "verorez-sound.so", "ding2.wav", "mcitest.wav"):
        shutil.copy2(os.path.join(os.path.dirname(verorez), f), d)
    os.mkfifo(os.path.join(d, "logoff2.wav"))
    game = s.launch(os.path.join(d, "verorez"), cwd=s.new_dir("run2"), name="verorez-pipe")
    v.splash(s, game)
    time.sleep(1.5)  # the sound module is loaded and has read the cues
    v.enter_game(s, game)
    s.x.key("ctrl+q")
    game.expect_exit(10, what="File > Exit, with a cue that is a named pipe")
    lines = [ln for ln in game.output().splitlines() if ln.strip()]
    check(len(lines) == 2 and "no sound server" in lines[0] and "logoff2.wav" in lines[1]
          and "named pipe" in lines[1], f"expected the line about the sound server and one about "
          f"the pipe, the game said: {lines}")
    s.log(f"a cue that is a named pipe: {lines[1]!r}")


def damaged_module(s, verorez, kind, why):
    d = s.new_dir(f"{kind}-module")
    for f in ("verorez", "ding2.wav", "logoff2.wav", "mcitest.wav"):
        shutil.copy2(os.path.join(os.path.dirname(verorez), f), d)
    module = os.path.join(d, "verorez-sound.so")
    if kind == "cut":
        with open(os.path.join(os.path.dirname(verorez), "verorez-sound.so"), "rb") as f:
            whole = f.read()
        with open(module, "wb") as f:
            f.write(whole[:10000])  # the loader would map its segments past the end
    else:
        os.mkfifo(module)
    bells = BellCounter(s.display)
    game = s.launch(os.path.join(d, "verorez"), cwd=s.new_dir(f"run-{kind}-module"),
                    name=f"verorez-{kind}-module")
    v.splash(s, game)
    wait_until(lambda: bells.count >= 3, 6, "the splash's three cues to beep")
    frame, window = v.enter_game(s, game)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")
    before = timer.text()
    s.x.key("alt+n")
    wait_until(lambda: timer.text() not in (before, "60"), 5, "the game to start")
    t0 = now()
    while counter.text() == "0" and now() - t0 < 20:
        bx, by, bw, bh = button.extents()
        s.x.click(bx + bw // 2, by + bh // 2)
        time.sleep(0.25)
    check(counter.text() != "0", "no hit within 20 s")
    wait_until(lambda: bells.count >= 3 + int(counter.text()), 3, "the hits to beep")
    with open(f"/proc/{game.pid}/maps") as f:
        check("verorez-sound.so" not in f.read(), "the damaged sound module was mapped")
    s.x.key("ctrl+q")
    game.expect_exit(10, what=f"File > Exit with a damaged sound module ({kind})")
    bells.stop()
    lines = [ln for ln in game.output().splitlines() if ln.strip()]
    check(len(lines) == 1 and why in lines[0] and "the cues will beep" in lines[0],
          f"expected one line saying the sound module {why}, the game said: {lines}")
    s.log(f"a sound module {'cut short' if kind == 'cut' else 'that is a named pipe'}: "
          f"{bells.count} beeps, and {lines[0]!r}")


if __name__ == "__main__":
    sys.exit(e2e.main("nosound", body))
