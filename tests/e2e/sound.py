# SPDX-License-Identifier: GPL-3.0-or-later
"""The cues on a real sound server with a null sink (PulseAudio, or with --pipewire PipeWire and
its PulseAudio server): the splash's three cues and a hit's sound reach the sink, on streams
that name the game in the desktop's mixer, and nothing is complained about, at the exit
neither. Then cues that cannot be read with care: a named pipe and a file too large for the
server's cache leave the game running, each beeps and says why in one line; a new cue cuts off
the one still playing, so that the game never has two streams on the server at once. A cue file
that is slow to read holds up no window, and one that is no sound file beeps once its slow read
fails. Last, a server restarted mid-game: while it is away the game plays on, its cues beeping,
said once; once it is back the cues sound again within 2 s, said once."""

import math
import os
import shutil
import struct
import sys
import threading
import time
import wave

from verorezdriver import e2e, verorez as v
from verorezdriver.bells import BellCounter
from verorezdriver.clock import Failure, check, now, wait_until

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
    s.x.key("ctrl+q")
    game.expect_exit(10, what="File > Exit")
    warnings = [ln for ln in game.output().splitlines() if "verorez:" in ln or "arning" in ln]
    check(not warnings, f"the game complained: {warnings}")
    s.log("nothing was said, at the exit neither")
    cues_read_with_care(s, verorez)
    if s.sound == "pulseaudio":  # how a cue file is read is the same on every server
        slow_cue_file(s, verorez)
        slow_bad_cue_beeps(s, verorez)
    server_restarted(s, verorez)


def tone(path, seconds, rate=44100):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 2 * math.pi * 440 / rate)))
                               for i in range(int(seconds * rate))))


def cues_read_with_care(s, verorez):
    """A copy of the game whose piece cue lasts 2 s, so that the splash's second piece cue comes
    while the first still plays; its name cue is a named pipe, and its hit cue a 50 MB file."""
    d = s.new_dir("odd-cues")
    for f in ("verorez", "verorez-sound.so"):
        shutil.copy2(os.path.join(os.path.dirname(verorez), f), d)
    tone(os.path.join(d, "ding2.wav"), 2.0)
    os.mkfifo(os.path.join(d, "logoff2.wav"))
    with open(os.path.join(d, "mcitest.wav"), "wb") as f:
        f.truncate(50 * 1024 * 1024)
    bells = BellCounter(s.display)
    game = s.launch(os.path.join(d, "verorez"), cwd=s.new_dir("run2"), name="verorez-odd")
    t0 = now()
    most, seen = 0, set()
    while now() - t0 < 3.6:
        ours = [i["index"] for i in s.sink_inputs()
                if i["properties"].get("application.process.id") == str(game.pid)]
        most = max(most, len(ours))
        seen.update(ours)
        time.sleep(0.02)
    # On PulseAudio each cue from the sample cache is a stream of its own; on PipeWire every cue
    # is written into the game's one stream.
    want = 2 if s.sound == "pulseaudio" else 1
    check(len(seen) >= want, f"{len(seen)} streams of the two 2-second piece cues were listed")
    check(most == 1, f"the game had {most} streams on the sound server at once; a new cue must "
          "cut off the one still playing")
    s.log(f"the two piece cues came as {len(seen)} streams, never more than one at a time")
    frame, window = v.enter_game(s, game)  # the splash was not frozen by the pipe
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    s.x.key("alt+n")
    wait_until(lambda: frame.find("text", "Timer").text() == "59", 3, "the game to start")
    t1 = now()
    while counter.text() == "0" and now() - t1 < 20:
        bx, by, bw, bh = button.extents()
        s.x.click(bx + bw // 2, by + bh // 2)
        time.sleep(0.3)
    check(counter.text() != "0", "no hit within 20 s")
    # The name cue (the pipe) and the hit (the large file) beep; the piece cues sounded.
    wait_until(lambda: bells.count >= 1 + int(counter.text()), 3, "the beeps of the bad cues")
    s.x.key("ctrl+q")
    game.expect_exit(10, what="File > Exit")
    lines = [ln for ln in game.output().splitlines() if ln.strip()]
    expected = [("logoff2.wav", "named pipe"), ("mcitest.wav", "52428800 bytes")]
    check(len(lines) == 2 and all(any(f in ln and why in ln and "beep" in ln for ln in lines)
                                  for f, why in expected),
          f"expected one line for the pipe and one for the large file, the game said: {lines}")
    s.log(f"the bad cues beeped ({bells.count} beeps) and said why: {lines}")
    bells.stop()


def traced_game(tracer, executable):
    """The game that strace started: what the accessibility tree knows it by is its own pid,
    not strace's. strace's first children may be its own short-lived probes of the kernel, so
    the game is the child that runs the game's executable."""
    executable = os.path.realpath(executable)

    def child():
        try:
            with open(f"/proc/{tracer.pid}/task/{tracer.pid}/children") as f:
                pids = f.read().split()
        except OSError:
            return None
        for pid in pids:
            try:
                if os.readlink(f"/proc/{pid}/exe") == executable:
                    return int(pid)
            except OSError:
                pass
        return None

    class Game:
        pid = wait_until(child, 5, "strace to start the game")

    return Game


def slow_cue_file(s, verorez):
    """A cue file that takes seconds to read, as on a network mount that hangs: strace holds
    every read of the piece cue back 5 s. The cues are read off the window's thread, so the
    splash shows, takes a click and hands over meanwhile, and the game plays on."""
    d = s.new_dir("slow-cue")
    for f in ("verorez", "verorez-sound.so", "ding2.wav", "logoff2.wav", "mcitest.wav"):
        shutil.copy2(os.path.join(os.path.dirname(verorez), f), d)
    started = now()
    tracer = s.launch("/usr/bin/strace", cwd=s.new_dir("run3"), name="verorez-slow", args=[
        "-f", "--seccomp-bpf", "-qq", "-o", "/dev/null", "-P", os.path.join(d, "ding2.wav"),
        "-e", "trace=pread64", "-e", "inject=pread64:delay_enter=5000000",
        os.path.join(d, "verorez")])
    Game = traced_game(tracer, os.path.join(d, "verorez"))
    splash = v.splash(s, Game, seconds=15)
    time.sleep(0.3)  # drawn: the sound module is loaded and the piece cue is being read
    sx, sy, _, _ = splash.extents()
    s.x.click(sx + 900, sy + 700)
    frame = v.game_window(s, Game, seconds=15)
    took = now() - started
    check(took < 4.5, f"the game window came {took:.1f} s after the start, though the splash was "
          "clicked at once: the windows waited for the cue file")
    s.log(f"with the piece cue's file held 5 s at each read, the splash was clicked away and the "
          f"game window up {took:.1f} s after the start")
    # Shown to the accessibility tree is not yet on the screen: the key waits for the window
    # to have the keyboard, as a player's would.
    v.focus(s, wait_until(frame.window, 5, "the game window's X window"), "game window")
    s.x.key("ctrl+q")
    tracer.expect_exit(15, what="File > Exit while a cue file was still being read")


HOLD = 2.0  # seconds each read of the slow name cue is held back


def slow_bad_cue_beeps(s, verorez):
    """The logo's name cue is no sound file, and strace holds each of its reads back 2 s: it is
    asked for 3 s after the splash shows, while its file is still being read, and no cue comes
    after it. It must beep once its read has failed, as a cue found bad at once does."""
    d = s.new_dir("slow-bad-cue")
    for f in ("verorez", "verorez-sound.so", "ding2.wav", "mcitest.wav"):
        shutil.copy2(os.path.join(os.path.dirname(verorez), f), d)
    cue = os.path.join(d, "logoff2.wav")
    with open(cue, "w") as f:
        f.write("no sound at all\n")
    reads = os.path.join(s.new_dir("slow-bad-cue-reads"), "strace.log")
    tracer = s.launch("/usr/bin/strace", cwd=s.new_dir("run4"), name="verorez-slow-bad", args=[
        "-f", "--seccomp-bpf", "-qq", "-ttt", "-o", reads, "-P", cue, "-e", "trace=pread64",
        "-e", f"inject=pread64:delay_enter={int(HOLD * 1e6)}", os.path.join(d, "verorez")])
    Game = traced_game(tracer, os.path.join(d, "verorez"))
    splash = v.splash(s, Game, seconds=15)
    bells = BellCounter(s.display)
    wait_until(lambda: splash.find_all(role="image", name=v.LOGO[2], showing=True), 10,
               "the logo's name, which comes with its cue")
    named = time.time()
    check(bells.count == 0, f"{bells.count} beeps before the name cue")
    wait_until(lambda: bells.count >= 1, 3 * HOLD + 2,
               "the beep of the name cue, whose file turned out to be no sound file")
    time.sleep(0.5)
    beeps = bells.count
    bells.stop()
    # Each read was held back (strace notes it as it begins): the name cue was asked for while
    # its file was still being read, and not found bad at once.
    with open(reads) as f:
        started = [float(ln.split()[1]) for ln in f if "pread64(" in ln]
    check(started, "strace held back no read of the name cue's file")
    failed = started[-1] + HOLD
    check(named < failed, f"the logo's name showed {named - failed:.1f} s after its cue's read "
          "had failed: the machine was too slow for the test to tell anything")
    check(beeps == 1, f"{beeps} beeps for the one bad name cue")
    sx, sy, _, _ = splash.extents()
    s.x.click(sx + 900, sy + 700)
    frame = v.game_window(s, Game, seconds=10)
    v.focus(s, wait_until(frame.window, 5, "the game window's X window"), "game window")
    s.x.key("ctrl+q")
    tracer.expect_exit(15, what="File > Exit")
    lines = [ln for ln in tracer.output().splitlines() if ln.strip()]
    check(len(lines) == 1 and "logoff2.wav" in lines[0] and "beep" in lines[0],
          f"expected one line for the name cue that is no sound file, the game said: {lines}")
    s.log(f"the name cue, no sound file, read in {len(started)} reads held {HOLD:.0f} s each, "
          f"beeped once its read failed, {failed - named:.1f} s after it was asked for")


def hit_once(s, button, counter, bells, limit=5):
    """Clicks the Verorez button until a click scores: the time of that click's press, and
    whether the hit beeped (the beep is sent at once, on the window's thread)."""
    t0 = now()
    while now() - t0 < limit:
        before, rang = counter.text(), bells.count
        bx, by, bw, bh = button.extents()
        pressed = s.x.click(bx + bw // 2, by + bh // 2)
        time.sleep(0.3)
        if counter.text() != before:
            return pressed, bells.count > rang
    raise Failure(f"no click scored within {limit} s")


# The splash's cues go on after a click skips it, until its cue timer stops 3.5 s after it
# opened; a little more, as the launch is counted from before the window opened.
SPLASH_CUES_END = 4.0


def server_restarted(s, verorez):
    """The sound server killed mid-game and started again, as a restart of PipeWire or
    PulseAudio does: while it is away the hits beep and the game says so in one line; once it
    is back the hits sound again, the first within 2 s of its return, with one line saying so.
    The recorder of the new server takes up to 2 s to deliver its first sound (PulseAudio's idle
    null sink renders in long blocks), so it is started beside the hits: a hit before it is up
    is known by its beep, one after it by the sound that reached the sink. Its first block is
    long, so a hit is judged by its sound only from 0.3 s after the first sound came."""
    bells = BellCounter(s.display)
    game = s.launch(verorez, cwd=s.new_dir("run5"), name="verorez-restarted")
    started = now()
    frame, window = v.enter_game(s, game)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    s.x.key("alt+n")
    wait_until(lambda: frame.find("text", "Timer").text() == "59", 3, "the game to start")
    # The click that skipped the splash leaves its logo cues to play on, unseen, until 3.5 s
    # after it opened; one of those under the hits would hide a hit's own onset.
    time.sleep(max(0.0, started + SPLASH_CUES_END - now()))
    s.stop_sound()
    away = [hit_once(s, button, counter, bells) for _ in range(2)]
    check(all(beeped for _, beeped in away), f"hits while the server was away beeped: {away}")
    said = [ln for ln in game.output().splitlines() if ln.strip()]
    check(len(said) == 1 and "closed the connection" in said[0],
          f"expected one line saying the server closed the connection, the game said: {said}")

    back = s.start_sound()
    recording = []
    recorder = threading.Thread(target=lambda: recording.append((s.record(), now())))
    recorder.start()
    hits = []
    while now() - back < 3.5 or recorder.is_alive() or not [h for h, _ in hits
                                                            if h > recording[0][1] + 0.3]:
        check(now() - back < 10, "the recorder of the restarted server did not start")
        hits.append(hit_once(s, button, counter, bells))
    time.sleep(0.3)
    rec, heard_from = recording[0]
    heard_from += 0.3
    onsets = rec.onsets()

    def heard(h):
        return any(0 <= t - h < 0.2 for t in onsets)

    def what(h, beeped):
        return ("beeped" if beeped else "sounded" if heard(h)
                else "silent" if h > heard_from else "no beep")

    s.log(f"after the return (recorded from {heard_from - back:+.2f} s), hits at "
          + ", ".join(f"{h - back:+.2f} s ({what(h, beeped)})" for h, beeped in hits))
    quiet = [i for i, (_, beeped) in enumerate(hits) if not beeped]
    check(quiet, "every hit after the server's return beeped")
    first = quiet[0]
    check(hits[first][0] - back < 2.0, f"the first hit that did not beep came "
          f"{hits[first][0] - back:.2f} s after the server's return: the game took too long "
          "to find it again")
    check(not any(beeped for _, beeped in hits[first:]),
          "hits beeped again after the first that did not")
    # From the first hit that did not beep on (one before it beeped: the game had not found the
    # server again yet), every hit the recorder can hear sounds.
    silent = [h - back for h, _ in hits[first:] if h > heard_from and not heard(h)]
    check(not silent, "hits after the return made no sound within 200 ms, at "
          + ", ".join(f"{t:+.2f} s" for t in silent))
    s.x.key("ctrl+q")
    game.expect_exit(10, what="File > Exit after the sound server restarted")
    lines = [ln for ln in game.output().splitlines() if ln.strip()]
    check(len(lines) == 2 and "closed the connection" in lines[0] and "is back" in lines[1],
          f"expected one line for the loss and one for the return, the game said: {lines}")
    s.log(f"with the server away, {len(away)} hits beeped; from {hits[first][0] - back:.2f} s "
          f"after its return none did; the game said: {lines}")
    bells.stop()


if __name__ == "__main__":
    # e2e/sound on PulseAudio; with --pipewire first, e2e/sound-pipewire on PipeWire.
    args, server = sys.argv[1:], "pulseaudio"
    if args[:1] == ["--pipewire"]:
        args, server = args[1:], "pipewire"
    name = "sound" if server == "pulseaudio" else "sound-pipewire"
    sys.exit(e2e.main(name, body, argv=args, sound=server))
