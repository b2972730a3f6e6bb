# SPDX-License-Identifier: GPL-3.0-or-later
"""The cues on a real sound server (PulseAudio with a null sink): the splash's three cues and a
hit's sound reach the sink, each as a stream that names the game in the desktop's mixer, and
nothing is complained about."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "driver"))

from verorezdriver import e2e, verorez as v  # noqa: E402
from verorezdriver.clock import check, now, wait_until  # noqa: E402

# How the desktop's mixer shows the game's cues.
IDENTITY = {"application.name": "Verorez", "application.icon_name": "verorez",
            "media.role": "game"}


def body(s, verorez):
    rec = s.record()
    game = s.launch(verorez, cwd=s.new_dir("run1"))
    t0 = now()
    # The splash's cues come 1, 2 and 3 s after it appears; the mixer lists each while it plays.
    ours = []
    while now() - t0 < 4.5:
        ours += [i for i in s.sink_inputs()
                 if i["properties"].get("application.process.id") == str(game.pid)]
        time.sleep(0.03)
    check(ours, "no stream of the game's was listed by the sound server during the splash")
    for i in ours:
        got = {k: i["properties"].get(k) for k in IDENTITY}
        check(got == IDENTITY, f"the game's stream #{i['index']} shows in the mixer as {got}, "
              f"expected {IDENTITY}")
    splash_sounds = [t for t in rec.onsets() if t0 < t < now()]
    check(len(splash_sounds) == 3,
          f"{len(splash_sounds)} bursts of sound reached the sink during the splash, expected 3")
    s.log(f"the splash's 3 cues sounded, as {len({i['index'] for i in ours})} streams named "
          "Verorez (icon verorez, role game)")

    frame, window = v.enter_game(s, game)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    x = s.x
    x.key("alt+n")
    wait_until(lambda: frame.find("text", "Timer").text() == "59", 3, "the game to start")
    hit = None
    while hit is None and now() - t0 < 40:
        before = counter.text()
        bx, by, bw, bh = button.extents()
        t = x.click(bx + bw // 2, by + bh // 2)
        time.sleep(0.3)
        if counter.text() != before:
            hit = t
    check(hit is not None, "no click hit the Verorez button")
    time.sleep(0.3)
    after = [t for t in rec.onsets() if t > hit]
    check(after and after[0] - hit < 0.2,
          "no sound reached the sink within 200 ms of a hit"
          + (f" (the next came after {1000 * (after[0] - hit):.0f} ms)" if after else ""))
    s.log(f"a hit sounded {1000 * (after[0] - hit):.1f} ms after the click")
    warnings = [ln for ln in game.output().splitlines() if "verorez:" in ln or "arning" in ln]
    check(not warnings, f"the game complained: {warnings}")


if __name__ == "__main__":
    sys.exit(e2e.main("sound", body, sound=True))
