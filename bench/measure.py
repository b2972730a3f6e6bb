# SPDX-License-Identifier: GPL-3.0-or-later
"""The bench's measurements, on the same driver as the end-to-end tests: runs Verorez and the
least Qt Widgets window alternately on a private desktop with a PulseAudio null sink and
prints a Markdown table of medians with their spread, written also to OUT/results.md.

    /usr/bin/python3 bench/measure.py BUILD_DIR OUT_DIR [--quick]

BUILD_DIR is a build made with -DVEROREZ_BENCH=ON (bench/run makes it). Every run notes the
load average before it, since other work on the machine moves the timings."""

import argparse
import glob
import itertools
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
from Xlib import X
from Xlib.ext import xtest

from verorezdriver import Failure, Session, now, wait_until
from verorezdriver import verorez as v

BASE_TITLE = "Least Qt window"
FLOOR_TITLE = "Fair floor"
CUES = ("mcitest.wav", "ding2.wav", "logoff2.wav")
HIT_CUE_MS = 85  # the length of mcitest.wav
# Accessibility on costs the program memory and a message for every change of its controls, so
# only the games that must find the wandering button run with it; the figures of start-up,
# memory and CPU come from runs without it, as on a desktop without a screen reader.
QUIET = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None}


_runs = itertools.count(1)


def run_dir(s, what):
    """A fresh working directory for one run: each game starts without a high-score file."""
    return s.new_dir(f"{next(_runs):03d}-{what}")


def loadavg():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def median(values):
    return statistics.median(values) if values else None


class Figures:
    """Values by name, each with the load average before the run that gave it."""

    def __init__(self):
        self.values = {}

    def add(self, name, value, load=None):
        if value is not None:
            self.values.setdefault(name, []).append((value, load))

    def all(self, name):
        return [v for v, _ in self.values.get(name, [])]

    def med(self, name):
        return median(self.all(name))

    def spread(self, name, fmt="{:.1f}"):
        vals = self.all(name)
        if not vals:
            return "n/a"
        if len(vals) == 1:
            return fmt.format(vals[0])
        return f"{fmt.format(median(vals))} ({fmt.format(min(vals))}–{fmt.format(max(vals))})"

    def listing(self, name, fmt="{:.1f}"):
        return ", ".join(fmt.format(v) + (f" [{load}]" if load else "")
                         for v, load in self.values.get(name, []))


# ---- one run of each kind ------------------------------------------------------------------

def mapped(program, title, not_window=None):
    return lambda e: (e.mapped and e.title == title and e.pid in (0, program.pid)
                      and e.window != not_window)


def startup_run(s, fig, exe, who, hold=3.25, game=False):
    """Exec to the first window mapped, the CPU used by then, the peak memory at the splash
    and, for the game, with its game window shown. The splash is looked at `hold` seconds after
    its window was made: by 3.25 s its logo is complete, and the windows to come, readied at
    3.5 s, are not yet counted."""
    load = loadavg()
    title = v.TITLE if who == "game" else BASE_TITLE
    p = s.launch(exe, run_dir(s, f"startup-{who}"),
                 env=QUIET, name=who)
    first = s.watcher.wait_for(mapped(p, title), p.started + 30)
    if first is None:
        raise Failure(f"{who}: no window {title!r} within 30 s")
    fig.add(f"startup_{who}", 1000 * (first.at - p.started), load)
    fig.add(f"startup_cpu_{who}", p.run_ms(), load)
    made = first.created if first.created is not None else first.at
    s.watcher.idle_until(made + hold)
    fig.add(f"hwm_splash_{who}", p.status_kb("VmHWM"), load)
    if game:
        w = s.watcher.wait_for(mapped(p, title, first.window), first.at + 20)
        if w is None:
            raise Failure("no game window within 20 s of the splash")
        fig.add("handover", 1000 * (w.at - made), load)
        s.watcher.idle_until(w.at + 1.0)
        fig.add(f"hwm_window_{who}", p.status_kb("VmHWM"), load)
    p.stop()


def count_instructions(s, fig, exe, who):
    """Instructions up to the first window's map request, which other load on the machine
    does not change (callgrind)."""
    cwd = run_dir(s, f"callgrind-{who}")
    out = os.path.join(cwd, "callgrind.%p")
    p = s.launch("/usr/bin/valgrind", cwd, env=QUIET, name=f"callgrind-{who}",
                 args=["--tool=callgrind", "--dump-before=xcb_map_window",
                       f"--callgrind-out-file={out}", exe])
    try:
        dump = wait_until(lambda: glob.glob(os.path.join(cwd, "callgrind.*.1")), 120,
                          f"callgrind's dump of {who}", interval=0.1)[0]
        time.sleep(0.5)  # the file appears before callgrind has written all of it
        with open(dump) as f:
            for line in f:
                if line.startswith("totals:"):
                    fig.add(f"instructions_{who}", int(line.split()[1]))
                    break
    finally:
        p.stop()


def match_sounds(times, onsets, slack=0.005):
    """For each time, the delay to the first burst that starts after it and before the next
    time (None where none did)."""
    out, j = [], 0
    for i, t in enumerate(times):
        limit = times[i + 1] if i + 1 < len(times) else t + 1.0
        while j < len(onsets) and onsets[j] < t - slack:
            j += 1
        if j < len(onsets) and onsets[j] < limit:
            out.append(onsets[j] - t)
            j += 1
        else:
            out.append(None)
    return out


def grown(rect, by):
    x, y, w, h = rect
    return (x - by, y - by, w + 2 * by, h + 2 * by)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def hit_game(s, fig, exe, path, want_hits, layout):
    """A game with hits on the wandering button: hit to the start of its sound on the sink,
    click to the button's jump on the screen, the splash cues' timing and the peak memory
    after the game. Finds the controls through the accessibility tree."""
    load = loadavg()
    rec = s.record()
    p = s.launch(exe, run_dir(s, f"hits-{path}"),
                 name=f"verorez-{path}")
    splash = s.watcher.wait_for(mapped(p, v.TITLE), p.started + 30)
    if splash is None:
        raise Failure("no splash window within 30 s")
    made = splash.created if splash.created is not None else splash.at
    s.watcher.idle_until(made + 3.9)  # the splash's three cues are due at 1, 2 and 3 s
    frame, window = v.enter_game(s, p)
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    timer = frame.find("text", "Timer")
    gx, gy, _, _ = s.x.geometry(window)
    tx, ty, tw, th = timer.extents()
    layout["timer"] = (tx - gx, ty - gy, tw, th)
    drawn = s.watch_drawing(window)
    c0 = p.cpu_ms()
    t_new = s.x.key("alt+n")
    wait_until(lambda: timer.text() == "59", 3, "the countdown to start after Alt+N")

    hits, jumps, clicks = [], [], 0
    while len(hits) < want_hits and now() - t_new < 54:
        before = counter.text()
        b0 = button.extents()
        s.x.click(b0[0] + b0[2] // 2, b0[1] + b0[3] // 2)
        t = s.x.last_release  # a push button acts on the release
        clicks += 1
        try:
            wait_until(lambda: counter.text() != before, 0.3, "the hit", interval=0.005)
        except Failure:
            continue  # the button had stepped away
        hits.append(t)
        b1 = button.extents()
        # The jump's frame is the first drawing at the new place; a landing next to the old
        # place cannot be told from a wander step there and is left out.
        if not overlap(grown(b0, 30), grown(b1, 30)):
            at = drawn.first(t, grown(b1, 24))
            if at is not None:
                jumps.append(at - t)
        # The hit sound is 85 ms long: the next click comes after it, so that each sound's
        # start follows a silence.
        while now() < t + 0.2:
            time.sleep(0.005)
    fig.add(f"hits_cpu_{path}", 100 * (p.cpu_ms() - c0) / (1000 * (now() - t_new)), load)
    points = s.watcher.wait_for(mapped(p, v.POINTS_TITLE), t_new + 75)
    if points is None:
        raise Failure("no points dialog within 75 s of Alt+N")
    s.watcher.idle_until(points.at + 1.0)
    fig.add(f"hwm_after_{path}", p.status_kb("VmHWM"), load)
    p.stop()
    time.sleep(0.3)
    rec.stop()
    onsets = rec.onsets()
    latencies = match_sounds(hits, onsets)
    fig.add(f"games_{path}", 1, load)
    fig.add(f"hits_{path}", len(hits))
    fig.add(f"clicks_{path}", clicks)
    fig.add(f"sounded_{path}", sum(x is not None for x in latencies))
    for x in latencies:
        if x is not None:
            fig.add(f"hit_sound_{path}", 1000 * x)
    for x in jumps:
        fig.add(f"jump_{path}", 1000 * x)
    for k in range(3):
        due = made + k + 1
        late = [o - due for o in onsets if due - 0.4 < o < due + 0.6]
        fig.add(f"cue{k + 1}_late_{path}", 1000 * late[0] if late else None)


def quick_click_game(s, fig, exe, want_hits=3):
    """A game started after a splash clicked away at once, as soon as it is mapped: the click
    to the game window mapped, and the first hits to the start of their sounds. Alt+N and the
    first click on the button follow at once, inside the splash's first second, before its
    first cue."""
    load = loadavg()
    rec = s.record()
    # The pointer waits where the splash will be, and the button goes down the moment the
    # splash is mapped: a click that may come before its first paint.
    width, height = (int(n) for n in s.size.split("x")[:2])
    s.x.move(width // 2, height // 2)
    p = s.launch(exe, run_dir(s, "quickclick"), name="verorez-quickclick")
    splash = s.watcher.wait_for(mapped(p, v.TITLE), p.started + 30)
    if splash is None:
        raise Failure("no splash window within 30 s")
    xtest.fake_input(s.x.d, X.ButtonPress, 1)
    xtest.fake_input(s.x.d, X.ButtonRelease, 1)
    t_click = s.x._sent()
    w = s.watcher.wait_for(mapped(p, v.TITLE, splash.window), t_click + 10)
    if w is None:
        raise Failure("no game window within 10 s of a click on the splash")
    fig.add("quick_handover", 1000 * (w.at - t_click), load)
    with open(f"/proc/{p.pid}/maps") as f:
        fig.add("quick_module_ready", int("verorez-sound.so" in f.read()))
    frame = v.game_window(s, p)
    v.focus(s, w.window, "game window")
    button = frame.find("push button", "Verorez!")
    counter = frame.find("text", "Counter")
    s.x.key("alt+n")
    hits = []
    while len(hits) < want_hits and now() - t_click < 10:
        before = counter.text()
        b0 = button.extents()
        s.x.click(b0[0] + b0[2] // 2, b0[1] + b0[3] // 2)
        t = s.x.last_release
        try:
            wait_until(lambda: counter.text() != before, 0.3, "the hit", interval=0.005)
        except Failure:
            continue
        hits.append(t)
        while now() < t + 0.2:
            time.sleep(0.005)
    fig.add("quick_first_hit_at", None if not hits else 1000 * (hits[0] - splash.at), load)
    time.sleep(0.3)
    p.stop()
    rec.stop()
    if not hits:
        raise Failure("no hit within 10 s of a click on the splash")
    latencies = match_sounds(hits, rec.onsets())
    fig.add("quick_games", 1, load)
    fig.add("quick_sounded", sum(x is not None for x in latencies))
    fig.add("quick_hits", len(latencies))
    fig.add("quick_first_hit", None if latencies[0] is None else 1000 * latencies[0], load)
    for x in latencies[1:]:
        if x is not None:
            fig.add("quick_later_hits", 1000 * x, load)


def quick_click_rows(fig, rows, limit_row):
    limit_row("After a splash clicked away at once: the click to the game window mapped",
              "quick_handover", 100)
    limit_row(f"Same: the first hit to the start of its sound, median of "
              f"{len(fig.all('quick_first_hit'))} games", "quick_first_hit", 10)
    limit_row("Same, worst game", "quick_first_hit", 25, use_max=True)
    ready, games = sum(fig.all("quick_module_ready")), len(fig.all("quick_module_ready"))
    rows.append(("Same: the sound module loaded when the game window mapped", f"{ready}/{games}",
                 "—", "—", "all", verdict(games > 0 and ready == games)))


def cue_run(s, fig, player, module, folder, path, env=QUIET):
    """The sound path alone: 60 cues 150 ms apart from the cue player (play call to the sound's
    start), a long cue cut off by a short one 300 ms in, and the player's peak memory."""
    load = loadavg()
    rec = s.record()
    p = s.launch(player, run_dir(s, f"cues-{path}"),
                 args=[module], stdin=True, env=env, name=f"cueplayer-{path}")
    files = {c: os.path.join(folder, c) for c in CUES}
    p.send("preload " + " ".join(files.values()))
    wait_until(lambda: "preloaded" in p.output(), 10, "the cue player to preload")
    time.sleep(1.0)
    for _ in range(60):
        p.send("play " + files["mcitest.wav"])
        time.sleep(0.15)
    time.sleep(0.5)
    p.send("play " + files["logoff2.wav"])
    time.sleep(0.3)
    p.send("play " + files["mcitest.wav"])
    time.sleep(2.0)
    fig.add(f"cue_hwm_{path}", p.status_kb("VmHWM"), load)
    p.stop()
    rec.stop()
    played = [float(ln.split()[1]) for ln in p.output().splitlines()
              if ln.startswith("played ")]
    if len(played) != 62:
        raise Failure(f"the cue player answered {len(played)} of 62 plays")
    latencies = match_sounds(played[:60], rec.onsets(gap_ms=15))
    fig.add(f"cueruns_{path}", 1, load)
    fig.add(f"cue_sounded_{path}", sum(x is not None for x in latencies))
    for x in latencies:
        if x is not None:
            fig.add(f"cue_sound_{path}", 1000 * x)
    # Cut off, the long cue stops where the short one starts: the sound ends one short cue
    # after the second cue started. Played on, it lasts into the rest of the long one.
    delay = median([x for x in latencies if x is not None]) or 0.0
    started = played[61] + delay
    end = rec.last_sound(started)
    middle = (rec.index_at(started + 0.02), rec.index_at(started + 0.06))
    sounded = any(abs(x) > 327 for x in rec.samples[middle[0]:middle[1]])
    fig.add(f"cut_{path}", None if end is None else 1000 * (end - started), load)
    fig.add(f"cut_sounded_{path}", int(sounded))


def launch_to_game(s, exe, where, name):
    """Starts the game with accessibility off and waits for its splash and then its game
    window to be mapped; the process and the two map events."""
    p = s.launch(exe, run_dir(s, where), env=QUIET, name=name)
    splash = s.watcher.wait_for(mapped(p, v.TITLE), p.started + 30)
    if splash is None:
        raise Failure("no splash window within 30 s")
    w = s.watcher.wait_for(mapped(p, v.TITLE, splash.window), splash.at + 20)
    if w is None:
        raise Failure("no game window within 20 s of the splash")
    return p, splash, w


def idle_game(s, fig, exe, layout):
    """A whole game without a click: process CPU time from Alt+N to just before the last tick
    (the points dialog is made in that tick), the countdown's first and 60th tick on the
    screen, the game's length, the hand-over and the CPU with the game window idle."""
    load = loadavg()
    p, splash, w = launch_to_game(s, exe, "idle", "verorez")
    made = splash.created if splash.created is not None else splash.at
    fig.add("handover", 1000 * (w.at - made), load)
    s.watcher.idle_until(w.at + 1.0)
    c0, t0 = p.cpu_ms(), now()
    s.watcher.idle_until(t0 + 5.0)
    fig.add("idle_cpu", 100 * (p.cpu_ms() - c0) / (1000 * (now() - t0)), load)
    v.focus(s, w.window, "game window")
    gx, gy, _, _ = s.x.geometry(w.window)
    rx, ry, rw, rh = layout["timer"]
    box = (gx + rx, gy + ry, rw, rh)
    drawn = s.watch_drawing(w.window)
    c0 = p.cpu_ms()
    t_new = s.x.key("alt+n")
    first = drawn.first(t_new + 0.5, box, t_new + 3)  # Alt+N itself redraws the box
    s.watcher.idle_until(t_new + 59.5)
    c1, t1 = p.cpu_ms(), now()
    last = drawn.first(t_new + 59.5, box, t_new + 62)
    points = s.watcher.wait_for(mapped(p, v.POINTS_TITLE), t_new + 70)
    fig.add("game_cpu", 100 * (c1 - c0) / (1000 * (t1 - t_new)), load)
    fig.add("first_tick", None if first is None else 1000 * (first - t_new), load)
    fig.add("last_tick", None if last is None else 1000 * (last - t_new), load)
    fig.add("game_length", None if points is None else 1000 * (points.at - t_new), load)
    s.watcher.idle_until(now() + 1.0)
    fig.add("hwm_after_game", p.status_kb("VmHWM"), load)
    p.stop()


def floor_run(s, fig, exe, cue, hold=3.5):
    """The fair floor's peak memory, as the least Qt window's: 3.5 s after its window mapped,
    once its cue is in the sample cache."""
    load = loadavg()
    p = s.launch(exe, run_dir(s, "floor"), args=[cue], env=QUIET, name="fairfloor")
    first = s.watcher.wait_for(mapped(p, FLOOR_TITLE), p.started + 30)
    if first is None:
        raise Failure(f"fair floor: no window {FLOOR_TITLE!r} within 30 s")
    wait_until(lambda: "uploaded" in p.output(), 10, "the fair floor's cue to be uploaded")
    s.watcher.idle_until(first.at + hold)
    fig.add("hwm_floor", p.status_kb("VmHWM"), load)
    p.stop()


def smaps_regions(pid):
    """Resident KiB by what is mapped (/proc/PID/smaps): a file by its name, anonymous memory
    as [anon], the heap, the stack, shared memory by its kind."""
    regions, name = {}, None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = line.split()
            if "-" in head[0] and not head[0].endswith(":"):
                path = head[5] if len(head) > 5 else "[anon]"
                path = os.path.basename(path) if path.startswith("/") else path
                # One name for each kind of numbered shared memory (the sound server's pool).
                name = path.split("-shm-")[0] + "-shm" if "-shm-" in path else path
                if name.startswith("memfd:"):
                    name = name.split(" ")[0]
            elif head[0] == "Rss:":
                regions[name] = regions.get(name, 0) + int(head[1])
    return regions


def regions_run(s, game, floor, cue):
    """What the game holds above the fair floor, region by region: each one run, the game
    looked at 1 s after its game window mapped, the floor 3.5 s after its window mapped, as
    their peaks are taken."""
    p = s.launch(game, run_dir(s, "regions-game"), env=QUIET, name="verorez")
    splash = s.watcher.wait_for(mapped(p, v.TITLE), p.started + 30)
    w = splash and s.watcher.wait_for(mapped(p, v.TITLE, splash.window), splash.at + 20)
    if w is None:
        raise Failure("regions: no game window")
    s.watcher.idle_until(w.at + 1.0)
    g, g_total = smaps_regions(p.pid), p.status_kb("VmRSS")
    p.stop()
    p = s.launch(floor, run_dir(s, "regions-floor"), args=[cue], env=QUIET, name="fairfloor")
    first = s.watcher.wait_for(mapped(p, FLOOR_TITLE), p.started + 30)
    if first is None:
        raise Failure("regions: no fair floor window")
    wait_until(lambda: "uploaded" in p.output(), 10, "the fair floor's cue to be uploaded")
    s.watcher.idle_until(first.at + 3.5)
    f, f_total = smaps_regions(p.pid), p.status_kb("VmRSS")
    p.stop()
    diff = sorted(((g.get(k, 0) - f.get(k, 0), k) for k in set(g) | set(f)),
                  key=lambda d: (-abs(d[0]), d[1]))
    out = [f"Resident memory by region (`/proc/PID/smaps`), the game with its game window shown "
           f"({g_total} KiB) against the fair floor ({f_total} KiB), {g_total - f_total:+d} KiB "
           f"in all; regions that differ by 8 KiB or more:", "",
           "| Region | Verorez (KiB) | Fair floor (KiB) | Difference (KiB) |",
           "| --- | ---: | ---: | ---: |"]
    rest = 0
    for d, k in diff:
        if abs(d) >= 8:
            out.append(f"| {k} | {g.get(k, 0)} | {f.get(k, 0)} | {d:+d} |")
        else:
            rest += d
    out.append(f"| (the other regions) | | | {rest:+d} |")
    return "\n".join(out)


# ---- the table ------------------------------------------------------------------------------

def verdict(ok):
    return "n/a" if ok is None else ("**pass**" if ok else "**FAIL**")


def table(fig, runs):
    mib = "{:.1f}"
    rows = []

    def ratio_row(what, key, unit, limit, scale=1.0, fmt="{:.1f}"):
        g, b = fig.med(f"{key}_game"), fig.med(f"{key}_base")
        if g is None or b is None or b == 0:
            rows.append((what, "n/a", "n/a", "n/a", f"≤ {limit:.2f}×" if limit else "—",
                         "n/a" if limit else "—"))
            return
        sg = fig.spread(f"{key}_game", fmt) if scale == 1 else fmt.format(g * scale)
        sb = fig.spread(f"{key}_base", fmt) if scale == 1 else fmt.format(b * scale)
        r = g / b
        rows.append((what, f"{sg} {unit}", f"{sb} {unit}", f"{r:.2f}×",
                     f"≤ {limit:.2f}×" if limit else "—", verdict(r <= limit) if limit else "—"))

    def kib_row(what, key, limit):
        g, b = fig.med(f"{key}_game"), fig.med("hwm_splash_base")
        if g is None or b is None:
            rows.append((what, "n/a", "n/a", "n/a", f"≤ {limit:.2f}×", "n/a"))
            return
        spread_g = fig.spread(f"{key}_game", "{:.0f}")
        r = g / b
        rows.append((what, f"{g / 1024:.1f} MiB ({spread_g} KiB)", f"{b / 1024:.1f} MiB",
                     f"{r:.2f}×", f"≤ {limit:.2f}×", verdict(r <= limit)))

    def around_row(what, key, want, tol):
        g = fig.med(key)
        rows.append((what, "n/a" if g is None else f"{fig.spread(key)} ms ({g - want:+.1f})", "—",
                     "—", f"{want} ± {tol} ms",
                     verdict(None if g is None else abs(g - want) <= tol)))

    def limit_row(what, key, limit, unit="ms", fmt="{:.1f}", use_max=False):
        vals = fig.all(key)
        g = (max(vals) if vals else None) if use_max else fig.med(key)
        shown = "n/a" if g is None else (f"{fmt.format(g)} {unit}" if use_max
                                         else f"{fig.spread(key, fmt)} {unit}")
        rows.append((what, shown, "—", "—", f"≤ {fmt.format(limit)} {unit}",
                     verdict(None if g is None else g <= limit)))

    ratio_row("Start-up: exec to first window mapped", "startup", "ms", 1.15)
    ratio_row("CPU time used by then (less sensitive to other load)", "startup_cpu", "ms", None)
    g, b = fig.med("instructions_game"), fig.med("instructions_base")
    rows.append(("Instructions to the first window map request (callgrind; not changed by other "
                 "load)", "n/a" if g is None else f"{g / 1e6:.1f} M",
                 "n/a" if b is None else f"{b / 1e6:.1f} M",
                 "n/a" if not (g and b) else f"{g / b:.2f}×", "—", "—"))
    kib_row("Peak RSS at the splash, its logo complete (3.25 s after its window was made)",
            "hwm_splash", 1.25)
    kib_row("Peak RSS with the game window shown (1 s after it mapped)", "hwm_window", 1.25)
    g, f = fig.med("hwm_window_game"), fig.med("hwm_floor")
    what = "Peak RSS with the game window shown, against the fair floor (`bench/fairfloor.cpp`)"
    if g is None or f is None:
        rows.append((what, "n/a", "n/a", "n/a", "≤ 1.10×", "n/a"))
    else:
        rows.append((what, f"{g / 1024:.1f} MiB", f"fair floor {f / 1024:.1f} MiB "
                     f"({fig.spread('hwm_floor', '{:.0f}')} KiB)", f"{g / f:.2f}×", "≤ 1.10×",
                     verdict(g / f <= 1.10)))
    g = fig.med("hwm_after_game")
    b = fig.med("hwm_splash_base")
    rows.append(("Peak RSS after a whole game (score dialog shown)",
                 "n/a" if g is None else f"{g / 1024:.1f} MiB", mib.format(b / 1024) + " MiB"
                 if b else "n/a", "n/a" if not (g and b) else f"{g / b:.2f}×", "—", "—"))
    limit_row("CPU over a whole 60 s game (process CPU time, Alt+N to the 60th tick)",
              "game_cpu", 0.5, "% of a core", "{:.2f}")
    rows.append(("CPU idle (game window shown, no game, 5 s)",
                 f"{fig.spread('idle_cpu', '{:.2f}')} % of a core", "—", "—", "—", "—"))
    around_row("Countdown: Alt+N to the 60th tick on the screen", "last_tick", 60000, 5)
    rows.append(("Alt+N to the first tick on the screen", f"{fig.spread('first_tick')} ms", "—",
                 "—", "—", "—"))
    around_row("Game length: Alt+N to the score dialog mapped", "game_length", 60000, 50)
    around_row("Splash hand-over: splash window made to game window mapped", "handover", 8000,
               50)
    limit_row(f"Hit (the click's release) to the start of its sound, median of {len(fig.all('hit_sound_pulse'))} hits",
              "hit_sound_pulse", 10)
    limit_row("Same, worst hit", "hit_sound_pulse", 25, use_max=True)
    limit_row(f"Click (its release) to the button's jump on the screen, median of "
              f"{len(fig.all('jump_pulse'))} hits", "jump_pulse", 17)
    limit_row("Same, worst hit", "jump_pulse", 34, use_max=True)
    s, h = sum(fig.all("sounded_pulse")), sum(fig.all("hits_pulse"))
    rows.append(("Hits that sounded", f"{s}/{h}", "—", "—", "all", verdict(h > 0 and s == h)))
    quick_click_rows(fig, rows, limit_row)

    out = ["| Figure | Verorez | Least Qt window | Ratio | Target | Result |",
           "| --- | ---: | ---: | ---: | --- | --- |"]
    out += ["| " + " | ".join(r) + " |" for r in rows]
    out += ["", "The sound paths side by side (the same game, copied beside each sound module; "
            "the cue player plays the module's cues alone):", "",
            "| Sound path | Hit to its sound in a game, median (worst) | Hits that sounded | "
            "Cue player: play to sound, median (worst) | Cues that sounded | Cut-off: sound "
            "after a new cue started | Game's peak RSS after a game | Cue player's peak RSS |",
            "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for path, name in (("pulse", "Sample cache (libpulse), the game's"),
                       ("qt", "QSoundEffect (Qt Multimedia), before")):
        hs, cs = fig.all(f"hit_sound_{path}"), fig.all(f"cue_sound_{path}")
        cut = fig.med(f"cut_{path}")
        if cut is None or not all(fig.all(f"cut_sounded_{path}")):
            cut_text = "n/a" if cut is None else f"{cut:.0f} ms (the new cue did not sound)"
        else:
            cut_text = f"{cut:.0f} ms ({'cut' if cut < 150 else 'plays on'})"
        hwm, chwm = fig.med(f"hwm_after_{path}"), fig.med(f"cue_hwm_{path}")
        out.append(
            f"| {name} | "
            + (f"{median(hs):.1f} ms ({max(hs):.1f})" if hs else "n/a")
            + f" | {sum(fig.all(f'sounded_{path}'))}/{sum(fig.all(f'hits_{path}'))} | "
            + (f"{median(cs):.1f} ms ({max(cs):.1f})" if cs else "n/a")
            + f" | {sum(fig.all(f'cue_sounded_{path}'))}/{60 * len(fig.all(f'cueruns_{path}'))}"
            + f" | {cut_text}"
            + " | " + ("n/a" if hwm is None else f"{hwm / 1024:.1f} MiB")
            + " | " + ("n/a" if chwm is None else f"{chwm / 1024:.1f} MiB") + " |")
    return "\n".join(out)


def notes(fig):
    n = ["- Per run, with the load average before it in brackets — start-up (ms): Verorez "
         + fig.listing("startup_game") + "; baseline " + fig.listing("startup_base") + ".",
         "- Per game — CPU over the game (% of a core): " + fig.listing("game_cpu", "{:.2f}")
         + "; 60th tick (ms): " + fig.listing("last_tick") + "; first tick (ms): "
         + fig.listing("first_tick") + "; length (ms): " + fig.listing("game_length") + ".",
         "- Hand-over (ms): " + fig.listing("handover") + ".",
         "- After a splash clicked away at once — click to game window (ms): "
         + fig.listing("quick_handover") + "; first hit to its sound (ms): "
         + fig.listing("quick_first_hit") + ", at (ms after the splash mapped): "
         + fig.listing("quick_first_hit_at", "{:.0f}") + "; later hits (ms): "
         + fig.listing("quick_later_hits") + ".",
         "- Peak RSS (KiB): splash " + fig.listing("hwm_splash_game", "{:.0f}")
         + "; game window " + fig.listing("hwm_window_game", "{:.0f}") + "; baseline "
         + fig.listing("hwm_splash_base", "{:.0f}") + "; fair floor "
         + fig.listing("hwm_floor", "{:.0f}") + ".",
         "- Hits scored / clicks: sample cache " + f"{sum(fig.all('hits_pulse'))} / "
         f"{sum(fig.all('clicks_pulse'))}, QSoundEffect {sum(fig.all('hits_qt'))} / "
         f"{sum(fig.all('clicks_qt'))}; click to jump (ms): "
         + fig.listing("jump_pulse") + ".",
         "- Hit to sound (ms), sample cache: " + fig.listing("hit_sound_pulse") + ".",
         "- Hit to sound (ms), QSoundEffect: " + fig.listing("hit_sound_qt") + ".",
         "- Cut-off (ms of sound after the short cue started 300 ms into the long one; the short "
        "cue lasts 85 ms): sample cache "
         + fig.listing("cut_pulse", "{:.0f}") + "; QSoundEffect " + fig.listing("cut_qt", "{:.0f}")
         + ".",
         "- Splash cues, start of sound after it was due (ms; due 1, 2 and 3 s after the splash "
         "window was made), sample cache: " + " / ".join(fig.listing(f"cue{k}_late_pulse")
                                                       for k in (1, 2, 3))
         + "; QSoundEffect: " + " / ".join(fig.listing(f"cue{k}_late_qt") for k in (1, 2, 3))
         + ".",
         "- The start of a sound is when its first sample left the mixer into the null sink's "
         "monitor; a real sound card adds its own buffer. The sample cache mixes a cue into the "
         "sink at once; a stream (QSoundEffect) first fills the server's buffer for it."]
    return "\n".join(n)


# ---- sound on both servers -------------------------------------------------------------------

SERVERS = ("pulseaudio", "pipewire")
SERVER_NAMES = {"pulseaudio": "PulseAudio", "pipewire": "PipeWire (pipewire-pulse)"}
PATH_NAMES = {"cache": "sample cache", "stream": "a stream of our own"}


def proc_cpu_ms(pid):
    """CPU time (user + system) of a process and its ended children, in ms."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return sum(int(x) for x in fields[11:15]) * 1000 / os.sysconf("SC_CLK_TCK")


def whole_game_cpu(s, fig, server, exe):
    """The game's own CPU over a whole game without a click on this server, Alt+N to half a
    second before the 60th tick, as the start-up bench measures it on PulseAudio: the splash's
    cues have connected the game to the server, and a quiet game must cost it nothing more."""
    load = loadavg()
    p, _, w = launch_to_game(s, exe, f"cpu-{server}", f"verorez-cpu-{server}")
    s.watcher.idle_until(w.at + 1.0)
    v.focus(s, w.window, "game window")
    c0 = p.cpu_ms()
    t_new = s.x.key("alt+n")
    s.watcher.idle_until(t_new + 59.5)
    fig.add(f"game_cpu_{server}", 100 * (p.cpu_ms() - c0) / (1000 * (now() - t_new)), load)
    if s.watcher.wait_for(mapped(p, v.POINTS_TITLE), t_new + 70) is None:
        raise Failure("no points dialog within 70 s of Alt+N")
    p.stop()


def calibrate(s, fig, server, player, module, env=QUIET):
    """The capture path's own delay on this server: a burst written into a stream of the cue
    player's own, timed by the latency the server reports for that stream, against its arrival
    on the recorded monitor."""
    load = loadavg()
    rec = s.record()
    p = s.launch(player, run_dir(s, f"calibrate-{server}"), args=[module], stdin=True,
                 env=env, name=f"calibrate-{server}")
    for k in range(7):
        p.send("calibrate")
        wait_until(lambda: p.output().count("burst ") > k, 20, "the calibration burst")
        time.sleep(0.1)
    p.stop()
    rec.stop()
    bursts = [float(ln.split()[1]) for ln in p.output().splitlines() if ln.startswith("burst ")]
    for x in match_sounds([b for b in bursts if b > 0], rec.onsets(gap_ms=15)):
        if x is not None:
            fig.add(f"capture_{server}", 1000 * x, load)


def quiet_hits(s, fig, server, player, module, folder, path, quiet=10.0, times=3, env=QUIET):
    """The first cue after a quiet spell (PipeWire suspends an idle sink after 5 s): each of
    `times` plays after `quiet` seconds without a sound."""
    load = loadavg()
    rec = s.record()
    p = s.launch(player, run_dir(s, f"quiet-{server}-{path}"), args=[module], stdin=True,
                 env=env, name=f"quiet-{server}-{path}")
    p.send("preload " + os.path.join(folder, "mcitest.wav"))
    wait_until(lambda: "preloaded" in p.output(), 10, "the cue player to preload")
    for _ in range(times):
        time.sleep(quiet)
        p.send("play " + os.path.join(folder, "mcitest.wav"))
    time.sleep(0.5)
    p.stop()
    rec.stop()
    played = [float(ln.split()[1]) for ln in p.output().splitlines()
              if ln.startswith("played ")]
    for x in match_sounds(played, rec.onsets(gap_ms=15)):
        fig.add(f"quiet_{server}_{path}", None if x is None else 1000 * x, load)
        fig.add(f"quiet_sounded_{server}_{path}", int(x is not None))


def server_idle_cpu(s, fig, server, exe, seconds=30.0):
    """The sound server's CPU (every process of it) over `seconds` with no game, then over as
    long with the game window shown and no game played."""
    servers = [svc.pid for svc in s.services
               if svc.name in ("pulseaudio", "pipewire", "wireplumber", "pipewire-pulse")]

    def spent(t):
        c0 = sum(proc_cpu_ms(pid) for pid in servers)
        time.sleep(t)
        return 100 * (sum(proc_cpu_ms(pid) for pid in servers) - c0) / (1000 * t)

    load = loadavg()
    fig.add(f"server_cpu_alone_{server}", spent(seconds), load)
    p, _, _ = launch_to_game(s, exe, f"server-cpu-{server}", f"verorez-{server}")
    time.sleep(1.0)
    fig.add(f"server_cpu_game_{server}", spent(seconds), load)
    p.stop()


def sound_servers(build, out, fig, quick, say):
    """The sound figures on PulseAudio and on PipeWire, each in a session of its own, run by
    this script once more (the accessibility client binds to one session's bus per process)."""
    for server in SERVERS:
        path = os.path.join(out, f"figures-{server}.json")
        args = [sys.executable, os.path.abspath(__file__), build, out, "--sound-server", server,
                "--figures", path] + (["--quick"] if quick else [])
        if subprocess.run(args).returncode != 0:
            raise Failure(f"the sound figures on {SERVER_NAMES[server]} failed")
        with open(path) as f:
            for name, values in json.load(f).items():
                for value, load in values:
                    fig.add(name, value, load)


def sound_server(build, fig, layout, rounds, say, size, server):
    """One server's sound figures: the capture path calibrated, a game with hits (the game's
    own module, which picks its path by the server), the cue player on each path, the first
    cue after 10 s of quiet, and the server's CPU while the game sits idle."""
    player = os.path.join(build, "bench", "cueplayer")
    # The game's own module on each path, chosen as the bench may choose it on any server.
    module = os.path.join(build, "verorez-sound.so")
    paths = {path: dict(QUIET, VEROREZ_SOUND_PATH=path) for path in ("cache", "stream")}
    with Session(f"bench-{server}", sound=server, sink="bench", size=size, log=None) as s:
        s.watcher.start()
        d = s.new_dir("game")
        for f in ("verorez", "verorez-sound.so", *CUES):
            shutil.copy2(os.path.join(build, f), d)
        game = os.path.join(d, "verorez")
        say(f"{server}: calibrating the capture path")
        calibrate(s, fig, server, player, module, env=paths["cache"])
        for i in range(rounds):
            say(f"{server}: game with hits, {i + 1} of {rounds} (about 75 s)")
            hit_game(s, fig, game, server, 60, layout)
            for path, env in paths.items():
                say(f"{server}: cue player, {PATH_NAMES[path]}, {i + 1} of {rounds}")
                cue_run(s, fig, player, module, d, f"{server}_{path}", env=env)
        for path, env in paths.items():
            say(f"{server}: the first cue after 10 s of quiet, {PATH_NAMES[path]}")
            quiet_hits(s, fig, server, player, module, d, path, env=env)
        say(f"{server}: the server's CPU, 30 s alone and 30 s with the game window")
        server_idle_cpu(s, fig, server, game)
        say(f"{server}: the game's CPU over a whole game without a click (about 70 s)")
        whole_game_cpu(s, fig, server, game)


def capture_delay(fig, server):
    """The capture path's delay on a server: the median of the calibration bursts, leaving out
    those more than 100 ms above the least. A burst that far off is the server's latency figure
    gone stale (seen on PulseAudio under a load average of 15: bursts 1.1-1.2 s "late" while
    the hits and cues of the same run, uncorrected, sounded within milliseconds), not the
    recording, whose own buffer is a few milliseconds."""
    vals = fig.all(f"capture_{server}")
    if not vals:
        return 0.0
    return median([x for x in vals if x <= min(vals) + 100])


def calibrated(fig, server, name):
    """The values of a figure less the capture path's delay on that server."""
    c = capture_delay(fig, server)
    return [x - c for x in fig.all(name)]


def sound_table(fig):
    """Two columns, PulseAudio and PipeWire; every sound time as the sink plays it (the capture
    path's own delay taken off)."""
    def ms(vals, worst=False):
        if not vals:
            return "n/a"
        if worst:
            return f"{max(vals):.1f} ms"
        return f"{median(vals):.1f} ({min(vals):.1f}–{max(vals):.1f}) ms"

    rows = []

    def row(what, cells, target="—", ok=None):
        rows.append((what, *cells, target, "—" if ok is None else verdict(ok)))

    kept = {sv: [x for x in fig.all(f"capture_{sv}")
                 if x <= min(fig.all(f"capture_{sv}") or [0]) + 100] for sv in SERVERS}
    row("Capture path's own delay (burst against the server's latency for its stream; "
        "bursts kept)", [f"{ms(kept[sv])}; {len(kept[sv])}/{len(fig.all(f'capture_{sv}'))}"
                         for sv in SERVERS])
    hit = {sv: calibrated(fig, sv, f"hit_sound_{sv}") for sv in SERVERS}
    row("Hit (the click's release) to its sound as the sink plays it, median",
        [ms(hit[sv]) for sv in SERVERS], "≤ 10.0 ms",
        all(hit[sv] and median(hit[sv]) <= 10 for sv in SERVERS))
    row("Same, worst hit", [ms(hit[sv], True) for sv in SERVERS], "≤ 25.0 ms",
        all(hit[sv] and max(hit[sv]) <= 25 for sv in SERVERS))
    row("Hits that sounded",
        [f"{sum(fig.all(f'sounded_{sv}'))}/{sum(fig.all(f'hits_{sv}'))}" for sv in SERVERS],
        "all", all(sum(fig.all(f"sounded_{sv}")) == sum(fig.all(f"hits_{sv}")) > 0
                   for sv in SERVERS))
    quiet = {sv: calibrated(fig, sv, f"quiet_{sv}_{'cache' if sv == 'pulseaudio' else 'stream'}")
             for sv in SERVERS}
    row("First cue after 10 s of quiet (the game's path), worst of 3",
        [ms(quiet[sv], True) for sv in SERVERS], "≤ 25.0 ms",
        all(quiet[sv] and max(quiet[sv]) <= 25 for sv in SERVERS))
    late = {sv: [x - capture_delay(fig, sv)
                 for k in range(3) for x in fig.all(f"cue{k + 1}_late_{sv}")] for sv in SERVERS}
    row("Splash cues, start after due, worst", [ms([abs(x) for x in late[sv]], True)
                                                 for sv in SERVERS], "≤ 50 ms",
        all(late[sv] and max(abs(x) for x in late[sv]) <= 50 for sv in SERVERS))
    for path in ("cache", "stream"):
        vals = {sv: calibrated(fig, sv, f"cue_sound_{sv}_{path}") for sv in SERVERS}
        row(f"Cue player, {PATH_NAMES[path]}: play to sound, median (worst)",
            [f"{median(vals[sv]):.1f} ({max(vals[sv]):.1f}) ms" if vals[sv] else "n/a"
             for sv in SERVERS])
        row("Same, cues that sounded; cut-off (sound after a new cue started)",
            [f"{sum(fig.all(f'cue_sounded_{sv}_{path}'))}/"
             f"{60 * len(fig.all(f'cueruns_{sv}_{path}'))}; "
             f"{fig.spread(f'cut_{sv}_{path}', '{:.0f}')} ms" for sv in SERVERS])
        qv = {sv: calibrated(fig, sv, f"quiet_{sv}_{path}") for sv in SERVERS}
        row("Same, first cue after 10 s of quiet, worst of 3", [ms(qv[sv], True)
                                                                for sv in SERVERS])
    cpu = {sv: fig.all(f"game_cpu_{sv}") for sv in SERVERS}
    row("The game's own CPU over a whole game without a click (% of a core)",
        [f"{median(cpu[sv]):.2f} %" if cpu[sv] else "n/a" for sv in SERVERS], "≤ 0.5 %",
        all(cpu[sv] and median(cpu[sv]) <= 0.5 for sv in SERVERS))
    row("The game's own CPU over the game with hits, Alt+N to the last hit (% of a core)",
        [f"{fig.med(f'hits_cpu_{sv}') or 0:.2f} %" for sv in SERVERS])
    row("Sound server's CPU, 30 s with no game (% of a core)",
        [f"{fig.med(f'server_cpu_alone_{sv}') or 0:.2f} %" for sv in SERVERS])
    row("Sound server's CPU, 30 s with the game window shown, idle (% of a core)",
        [f"{fig.med(f'server_cpu_game_{sv}') or 0:.2f} %" for sv in SERVERS])
    head = ("| Figure | PulseAudio | PipeWire | Target | Result |\n"
            "| --- | ---: | ---: | --- | --- |\n")
    body = "\n".join("| " + " | ".join(r) + " |" for r in rows)
    per = ["- Per hit, hit to sound as the sink plays it (ms), "
           f"{SERVER_NAMES[sv]}: " + ", ".join(f"{x:.1f}" for x in hit[sv]) for sv in SERVERS]
    per += [f"- Capture path's delay per burst (ms), {SERVER_NAMES[sv]}: "
            + fig.listing(f"capture_{sv}") for sv in SERVERS]
    return head + body + "\n\n" + "\n".join(per)


# ---- the whole bench -------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("--quick", action="store_true")
    ap.add_argument("--sound-server", choices=SERVERS,
                    help="only one server's sound figures, written to the --figures file")
    ap.add_argument("--figures", help="where --sound-server writes its figures (JSON)")
    ap.add_argument("--sound-only", action="store_true",
                    help="only the sound figures, on PulseAudio and on PipeWire side by side")
    ap.add_argument("--quick-click-only", type=int, metavar="N",
                    help="only N games after a splash clicked away at once, with the game in "
                    "BUILD (which need not be a bench build)")
    a = ap.parse_args()
    startups, rounds, games = (3, 1, 1) if a.quick else (11, 2, 3)
    quick = 2 if a.quick else 3
    build = os.path.abspath(a.build)
    os.makedirs(a.out, exist_ok=True)
    base = os.path.join(build, "bench", "leastqt")
    player = os.path.join(build, "bench", "cueplayer")
    floor = os.path.join(build, "bench", "fairfloor")
    cue = os.path.join(build, "mcitest.wav")
    modules = {"pulse": os.path.join(build, "verorez-sound.so"),
               "qt": os.path.join(build, "bench", "verorez-sound-qt.so")}
    fig = Figures()
    layout = {}
    load_before = loadavg()
    t_start = now()

    def say(text):
        sys.stderr.write(f"[bench {now() - t_start:5.0f}s] {text}\n")
        sys.stderr.flush()

    if a.sound_server:
        sound_server(build, fig, layout, rounds, say, "1280x800x24", a.sound_server)
        with open(a.figures, "w") as f:
            json.dump(fig.values, f)
        return 0
    if a.sound_only:
        sound_servers(build, a.out, fig, a.quick, say)
        text = (f"Sound on both servers: {rounds} game(s) with hits and {rounds} cue player "
                f"run(s) per path on each; load average before/after: {load_before} / "
                f"{loadavg()}; {(now() - t_start) / 60:.0f} minutes.\n\n" + sound_table(fig)
                + "\n")
        with open(os.path.join(a.out, "sound.md"), "w") as f:
            f.write(text)
        sys.stdout.write(text)
        return 0
    with Session("bench", sound=True, sink="bench", size="1280x800x24", log=None) as s:
        s.watcher.start()
        # A copy of the game beside each sound module, as an installation would hold it.
        games_dir = {}
        for path, module in modules.items():
            if a.quick_click_only and path != "pulse":
                continue
            d = s.new_dir(f"game-{path}")
            shutil.copy2(os.path.join(build, "verorez"), d)
            for c in CUES:
                shutil.copy2(os.path.join(build, c), d)
            shutil.copy2(module, os.path.join(d, "verorez-sound.so"))
            games_dir[path] = d
        game = os.path.join(games_dir["pulse"], "verorez")

        if a.quick_click_only:
            for k in range(a.quick_click_only):
                say(f"splash clicked away at once, {k + 1} of {a.quick_click_only}")
                quick_click_game(s, fig, game)
            sys.stdout.write(
                f"- Click on the splash to the game window mapped: "
                f"{fig.spread('quick_handover')} ms ({fig.listing('quick_handover')})\n"
                f"- First hit to its sound: {fig.spread('quick_first_hit')} ms "
                f"({fig.listing('quick_first_hit')}); later hits: "
                f"{fig.spread('quick_later_hits')} ms; at (ms after the splash mapped): "
                f"{fig.listing('quick_first_hit_at', '{:.0f}')}\n"
                f"- The sound module loaded when the game window mapped: "
                f"{sum(fig.all('quick_module_ready'))}/{len(fig.all('quick_module_ready'))}\n")
            return 0
        say("counting start-up instructions")
        count_instructions(s, fig, game, "game")
        count_instructions(s, fig, base, "base")
        say("warming up")
        warm = Figures()
        startup_run(s, warm, game, "game", hold=0.5)
        startup_run(s, warm, base, "base", hold=0.5)
        for i in range(startups):
            say(f"start-up {i + 1} of {startups}")
            startup_run(s, fig, game, "game", game=True)
            startup_run(s, fig, base, "base")
            floor_run(s, fig, floor, cue)
        for i in range(rounds):
            for path in ("pulse", "qt"):
                say(f"game with hits, {path} sound, {i + 1} of {rounds} (about 75 s)")
                hit_game(s, fig, os.path.join(games_dir[path], "verorez"), path, 60, layout)
            for k in range(quick):
                say(f"splash clicked away at once, {i * quick + k + 1} of {rounds * quick}")
                quick_click_game(s, fig, game)
            for path in ("pulse", "qt"):
                say(f"cue player, {path} sound, {i + 1} of {rounds}")
                cue_run(s, fig, player, os.path.join(games_dir[path], "verorez-sound.so"),
                        games_dir[path], path)
        for i in range(games):
            say(f"whole game without clicks, {i + 1} of {games} (about 75 s)")
            idle_game(s, fig, game, layout)
        say("the game against the fair floor, region by region")
        regions = regions_run(s, game, floor, cue)
    sound_servers(build, a.out, fig, a.quick, say)
    load_after = loadavg()

    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "qt6-base-dev"],
                        capture_output=True, text=True).stdout or "?"
    commit = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"],
                            capture_output=True, text=True).stdout.strip() or "?"
    dirty = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--", "src", "assets",
                            "CMakeLists.txt", "bench"], capture_output=True, text=True).stdout
    if dirty.strip():
        commit += " with uncommitted changes"
    cpu = platform.processor() or "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    head = (f"Medians (with the lowest and highest value) of {startups} start-ups, "
            f"{rounds} game(s) with hits per sound path and {games} whole game(s) without "
            f"clicks, Verorez, the least Qt Widgets program (`bench/leastqt.cpp`) and the fair "
            f"floor (`bench/fairfloor.cpp`) alternating; Release builds, Qt {qt}, commit {commit}, {os.cpu_count()} × {cpu}, "
            f"Xvfb 1280×800 at 96 dpi with openbox, PulseAudio null sink. Load average "
            f"before/after: {load_before} / {load_after}; {(now() - t_start) / 60:.0f} minutes.")
    sound = ("Sound on both servers, each in a session of its own (the game's module picks "
             "the sample cache on PulseAudio and a stream of its own on PipeWire; every time as "
             "the sink plays it, the capture path's own delay taken off):\n\n" + sound_table(fig))
    text = "\n\n".join([head, table(fig, None), notes(fig), regions, sound]) + "\n"
    with open(os.path.join(a.out, "results.md"), "w") as f:
        f.write(text)
    sys.stdout.write(text)


if __name__ == "__main__":
    sys.exit(main())
