# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the program: Xvfb, openbox (or GNOME's compositor, mutter, headless
on Wayland with XWayland), a D-Bus session bus, the accessibility bus and, if asked, a
PulseAudio null sink; the program started on it; and, when something
fails, the evidence kept.

    with Session("startup", artifacts="build/tests/e2e/e2e-artifacts") as s:
        game = s.launch(verorez, cwd=s.new_dir("run1"))
        ...

Everything the session starts runs in its own process group and is ended when the session
is left, also on an exception, Ctrl+C or SIGTERM; should the driver die outright, the kernel
ends them (a parent-death signal). One session per process: the accessibility library reads
the bus addresses when first used."""

import contextlib
import ctypes
import os
import select
import pwd
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

from .clock import Failure, now, wait_until

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # SIGTERM, so that Xvfb still removes its lock file and socket.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


# Should the driver be killed outright, this process ends what the session started (also what
# those started in turn, which no parent-death signal reaches: the accessibility bus's own
# daemon) and removes the scratch directory. It reads "group N" and "dir PATH" lines; "done"
# means the session ended them itself; end of input without it means the driver died.
_WATCHDOG = r"""
import os, shutil, signal, sys, time
groups, dirs = [], []
for line in sys.stdin:
    kind, _, arg = line.strip().partition(" ")
    if kind == "done":
        sys.exit(0)
    (groups if kind == "group" else dirs).append(int(arg) if kind == "group" else arg)
for sig in (signal.SIGTERM, signal.SIGKILL):
    for g in groups:
        try:
            os.killpg(g, sig)
        except OSError:
            pass
    time.sleep(1)
for d in dirs:
    shutil.rmtree(d, ignore_errors=True)
"""


class Stopped(BaseException):
    """SIGTERM turned into an exception, so that `with` blocks clean up."""


def _raise_on_sigterm(signum, frame):
    raise Stopped()


_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <!-- The program may run as another user than the driver; both use this bus. -->
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Service:
    """A process the session started, in its own process group."""

    def __init__(self, name, argv, env, log, user=None, cwd=None, pass_fds=(), watchdog=None,
                 stdin=subprocess.DEVNULL):
        self.name = name
        self.argv = argv
        self.log_path = log
        self.started = now()
        with open(log, "ab") as out:
            kw = {}
            if user is not None:
                kw = dict(user=user[0], group=user[1], extra_groups=[])
            self.proc = subprocess.Popen(argv, env=env, cwd=cwd, stdin=stdin,
                                         stdout=out, stderr=subprocess.STDOUT,
                                         start_new_session=True, pass_fds=pass_fds,
                                         preexec_fn=_die_with_parent, **kw)
        self.pid = self.proc.pid
        if watchdog is not None:
            watchdog.write(f"group {self.pid}\n")
            watchdog.flush()

    def running(self):
        return self.proc.poll() is None

    def stop(self, grace=3.0):
        """Ends the process and whatever else it started in its group; returns its status."""
        if self.proc.poll() is None:
            _killpg(self.pid, signal.SIGTERM)
            try:
                self.proc.wait(grace)
            except subprocess.TimeoutExpired:
                pass
        _killpg(self.pid, signal.SIGKILL)  # what it left behind in its group
        return self.proc.wait()

    def output(self):
        try:
            with open(self.log_path, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""


def _traced(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            return any(line.startswith("TracerPid:") and line.split()[1] != "0" for line in f)
    except OSError:
        return False


def _killpg(pgid, sig):
    try:
        os.killpg(pgid, sig)
    except (ProcessLookupError, PermissionError):
        pass


class Program(Service):
    """The program under test, started by Session.launch."""

    def __init__(self, session, name, argv, env, log, user, cwd, stdin=subprocess.DEVNULL):
        super().__init__(name, argv, env, log, user=user, cwd=cwd, watchdog=session._watchdog_in,
                         stdin=stdin)
        self.session = session
        self.cwd = cwd
        self.user = user
        self.status = None

    def wait(self, seconds):
        """Waits for the program to end by itself and returns its exit status (negative: the
        signal that ended it)."""
        try:
            self.status = self.proc.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name} did not end within {seconds:g} s") from None
        return self.status

    def expect_exit(self, seconds=10, status=0, what=""):
        got = self.wait(seconds)
        if got != status:
            raise Failure(f"{what + ': ' if what else ''}{self.name} ended with status {got}, "
                          f"expected {status}")

    def send(self, line):
        """Writes a line to the program's standard input (launched with stdin=True)."""
        self.proc.stdin.write(line.encode() + b"\n")
        self.proc.stdin.flush()

    def file(self, name):
        """The bytes of a file in the program's working directory, or None when there is none or
        it is no regular file (a named pipe would block the read, and the test with it)."""
        path = os.path.join(self.cwd, name)
        try:
            fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        except FileNotFoundError:
            return None
        with os.fdopen(fd, "rb") as f:
            if not stat.S_ISREG(os.fstat(fd).st_mode):
                return None
            return f.read()

    @contextlib.contextmanager
    def traced(self, path, *options):
        """strace attached to the running program, all its threads (the high-score file is
        written on one of its own), for the duration of the block, on the calls that touch
        path, with the given -e options (faults to inject, delays); returns once it has
        attached."""
        tracer = subprocess.Popen(
            ["strace", "-qq", "-f", "-o", "/dev/null", "-p", str(self.pid), "-P", path,
             *[a for o in options for a in ("-e", o)]],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            wait_until(lambda: _traced(self.pid) or tracer.poll() is not None, 5,
                       f"strace to attach to {self.name}")
            if tracer.poll() is not None:
                raise Failure(f"strace did not attach to {self.name}: {tracer.stderr.read()!r}")
            yield
        finally:
            tracer.terminate()
            tracer.wait(5)

    # Figures from /proc, for the benchmark.
    def cpu_ms(self):
        from . import procstat
        return procstat.cpu_ms(self.pid)

    def run_ms(self):
        from . import procstat
        return procstat.run_ms(self.pid)

    def status_kb(self, field):
        from . import procstat
        return procstat.status_kb(self.pid, field)


class Session:
    """Starts on entering a `with` block, ends everything on leaving it.

    name:      the test's name; evidence goes to ARTIFACTS/NAME/ on failure
    artifacts: the artifact root (None: evidence stays in a temporary directory that is kept)
    sound:     also start a sound server with a null sink named `sink` (PULSE_SERVER is set
               for programs launched here): True or "pulseaudio" for PulseAudio, "pipewire" for
               PipeWire with WirePlumber and its PulseAudio server; without it programs find no
               sound server
    guest:     (uid, gid) of a user other than the driver's who will run programs here (see
               launch); the accessibility bus is then started as that user, with root allowed
    size:      the screen, 'WxHxDEPTH'
    log:       where progress lines go (a file object), None for none
    desktop:   "openbox" (Xvfb and openbox) or "mutter" (mutter headless on Wayland, programs
               started on XWayland unless launched with QT_QPA_PLATFORM=wayland; real input
               through .input, clicks on controls through their accessible press action), or
               "kwin" (KWin on Wayland with XWayland; what KWin sees of each window, and
               activations, through .kwin; .input is XTest, which reaches X programs only), or
               "kwin-x11" (Xvfb with KWin for X11, and .kwin as under "kwin")
    mutter_settings: under mutter, the text of a GSettings key file with which it starts,
               e.g. "[org/gnome/desktop/wm/preferences]\nfocus-new-windows='strict'\n"""

    def __init__(self, name, artifacts=None, sound=False, sink="verorez", guest=None,
                 size="1280x1024x24", log=sys.stderr, desktop="openbox", mutter_settings=None):
        self.name = name
        self.artifact_root = artifacts
        self.sound = sound
        self.sink = sink
        self.guest = guest
        self.size = size
        self._log = log
        self.t0 = now()
        self.services = []
        self.programs = []
        self.recorders = []
        self.closers = []  # watchers to close before the X server goes
        self.x = None
        self.watcher = None
        self._a11y = None
        self.env = {}
        self.tmp = None
        self.display = None
        self.evidence = []  # (file name, bytes or callable) kept on failure
        self._old_sigterm = None
        self._watchdog = None
        self._watchdog_in = None
        if sound is True:
            self.sound = "pulseaudio"
        if self.sound not in (False, None, "pulseaudio", "pipewire"):
            raise ValueError(f"no sound server named {sound!r}")
        if desktop not in ("openbox", "mutter", "kwin", "kwin-x11"):
            raise ValueError(f"no desktop named {desktop!r}")
        if desktop not in ("openbox", "kwin-x11") and guest:
            raise ValueError(f"a {desktop} session runs programs as the driver's user only")
        self.desktop = desktop
        self.mutter_settings = mutter_settings
        self.wayland_display = None
        self._input = None
        self.kwin = None  # kwin.Scripting, under KWin

    # ---- the session's life ---------------------------------------------------------------

    def __enter__(self):
        self._old_sigterm = signal.signal(signal.SIGTERM, _raise_on_sigterm)
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, tb):
        failed = kind is not None
        try:
            if failed:
                self._keep_evidence(kind, value)
        finally:
            self._stop_all()
            if self._old_sigterm is not None:
                signal.signal(signal.SIGTERM, self._old_sigterm)
        if kind is Stopped:
            sys.stderr.write(f"[{self.name}] ended by SIGTERM\n")
        return False

    def log(self, message):
        if self._log:
            self._log.write(f"[{self.name} {now() - self.t0:6.1f}s] {message}\n")
            self._log.flush()

    def _start(self):
        self.tmp = tempfile.mkdtemp(prefix="verorez-session.")
        os.chmod(self.tmp, 0o755)  # a guest user must reach the directories made inside
        self._watchdog = subprocess.Popen([sys.executable, "-c", _WATCHDOG],
                                          stdin=subprocess.PIPE, text=True,
                                          start_new_session=True)
        self._watchdog_in = self._watchdog.stdin
        self._watchdog_in.write(f"dir {self.tmp}\n")
        self._watchdog_in.flush()
        if self.desktop == "mutter":
            self._start_mutter_desktop()
            return
        if self.desktop == "kwin":
            self._start_kwin_desktop()
            return
        self._start_x()
        self.env = self._base_env()
        self._start_bus()
        self._start_a11y()
        if self.desktop == "kwin-x11":
            self._start_kwin_x11()
        else:
            self._start_wm()
        if self.sound == "pipewire":
            self._start_pipewire()
        elif self.sound:
            self._start_sound()
        self.log(f"X server {self.display} with {'KWin' if self.kwin else 'openbox'}, D-Bus and "
                 "the accessibility bus"
                 + {"pulseaudio": ", PulseAudio", "pipewire": ", PipeWire"}.get(self.sound, ""))

    def _start_x(self):
        r, w = os.pipe()
        try:
            xvfb = Service("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", self.size,
                                    "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                           dict(os.environ), self._path("xvfb.log"), pass_fds=(w,),
                           watchdog=self._watchdog_in)
        finally:
            os.close(w)
        self.services.append(xvfb)
        number = b""
        deadline = now() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([r], [], [], max(0.0, deadline - now()))
            chunk = os.read(r, 16) if ready else b""
            if not chunk:
                os.close(r)
                raise Failure(f"Xvfb did not start: {xvfb.output().strip()[-400:]}")
            number += chunk
        os.close(r)
        self.display = ":" + number.decode().strip()
        from .xserver import XServer, MapWatcher
        self.x = XServer(self.display)
        self.watcher = MapWatcher(self.display)

    def _base_env(self):
        home = self._dir("home", self.guest)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "DISPLAY": self.display,
            "HOME": home,
            "XDG_RUNTIME_DIR": self._dir("xdg-driver", None, 0o700),
            # No client here may start a sound server of its own that would outlive the test.
            "PULSE_CLIENTCONFIG": self._write("pulse-client.conf", "autospawn = no\n"),
        }
        # A sanitizer build's settings reach the program as they reach the other tests.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "QT_NO_GLIB"):
            if name in os.environ:
                env[name] = os.environ[name]
        return env

    def _start_bus(self):
        socket = self._path("bus")
        config = self._write("bus.conf", _BUS_CONFIG.format(socket=socket))
        r, w = os.pipe()
        try:
            bus = Service("dbus-daemon", ["dbus-daemon", "--nofork", "--config-file=" + config,
                                          f"--print-address={w}"],
                          self.env, self._path("dbus.log"), pass_fds=(w,),
                          watchdog=self._watchdog_in)
        finally:
            os.close(w)
        self.services.append(bus)
        with os.fdopen(r) as f:
            address = f.readline().strip()
        if not address:
            raise Failure(f"the D-Bus session bus did not start: {bus.output()[-400:]}")
        os.chmod(socket, 0o777)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_a11y(self):
        env = dict(self.env)
        if self.guest:
            env["XDG_RUNTIME_DIR"] = self._dir("xdg-a11y", self.guest, 0o700)
        launcher = Service("at-spi-bus-launcher",
                           ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env,
                           self._path("at-spi.log"), user=self.guest,
                           watchdog=self._watchdog_in)
        self.services.append(launcher)
        # The launcher puts the bus address on the root window once the bus runs.
        wait_until(lambda: self.x.prop(self.x.root.id, "AT_SPI_BUS") or not launcher.running(),
                   10, "the accessibility bus")
        if not launcher.running():
            raise Failure(f"at-spi-bus-launcher ended: {launcher.output()[-400:]}")
        # The driver's own accessibility client reads its addresses from the environment.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})

    def _start_wm(self):
        wm = Service("openbox", ["openbox", "--sm-disable"], self.env, self._path("openbox.log"),
                     watchdog=self._watchdog_in)
        self.services.append(wm)
        wait_until(self.x.wm_running, 10, "openbox to manage the screen")

    def _start_kwin_x11(self):
        from . import kwin

        # No compositing: nothing here looks at its effects, and drawing them in software
        # would slow the whole machine.
        env = dict(self.env, HOME=self._dir("kwin-home"), KWIN_COMPOSE="N",
                   QT_LOGGING_RULES="kwin_scripting=true")
        wm = Service("kwin_x11", ["kwin_x11"], env, self._path("kwin.log"),
                     watchdog=self._watchdog_in)
        self.services.append(wm)
        self.keep("kwin.log", lambda: wm.output().encode())
        wait_until(lambda: self.x.wm_running() or not wm.running(), 30, "KWin to manage the screen")
        if not wm.running():
            raise Failure(f"kwin_x11 ended: {wm.output()[-600:]}")
        self.kwin = kwin.Scripting(self.env["DBUS_SESSION_BUS_ADDRESS"], wm, self.tmp)
        self.closers.append(self.kwin)

    def _start_sound(self):
        pulse_dir = self._dir("pulse", None, 0o700)
        socket = os.path.join(pulse_dir, "native")
        # A home of its own: PulseAudio refuses one that another user (the guest) owns.
        env = dict(self.env, PULSE_RUNTIME_PATH=pulse_dir,
                   HOME=self._dir("pulse-home", None, 0o700))
        pulse = Service("pulseaudio",
                        ["pulseaudio", "-n", "-F", "/dev/null", "--daemonize=no",
                         "--exit-idle-time=-1", "--use-pid-file=no", "--system=false",
                         "-L", f"module-null-sink sink_name={self.sink} rate=44100",
                         "-L", f"module-native-protocol-unix auth-anonymous=1 socket={socket}"],
                        env, self._path("pulse.log"), watchdog=self._watchdog_in)
        self.services.append(pulse)
        wait_until(lambda: os.path.exists(socket) or not pulse.running(), 10, "PulseAudio")
        if not pulse.running():
            raise Failure(f"PulseAudio ended: {pulse.output()[-400:]}")
        os.chmod(pulse_dir, 0o755)
        os.chmod(socket, 0o777)
        self.env["PULSE_SERVER"] = "unix:" + socket

    SOUND_SERVICES = ("pulseaudio", "pipewire", "wireplumber", "pipewire-pulse")

    def stop_sound(self):
        """Kills the sound server as a crash or `systemctl --user restart` ends it: every process
        of it at once (on PipeWire the graph, its session manager and its PulseAudio server), so
        that its clients see the connection closed. Its socket is left behind, as a killed
        server leaves it. The recorders end with it."""
        gone = [svc for svc in self.services if svc.name in self.SOUND_SERVICES]
        for svc in gone:
            _killpg(svc.pid, signal.SIGKILL)
        for svc in gone:
            svc.proc.wait(5)
            self.services.remove(svc)

    def start_sound(self):
        """Starts the session's sound server again after stop_sound, as it was at the start: the
        same socket, the null sink and it the default. Returns the time it answers again."""
        # The killed server's sockets go first, so that the waits below see the new ones.
        for socket in ("pulse/native", "pipewire-0"):
            with contextlib.suppress(FileNotFoundError):
                os.remove(self._path(os.path.join("pipewire" if self.sound == "pipewire"
                                                  else "", socket)))
        if self.sound == "pipewire":
            self._start_pipewire()
        else:
            self._start_sound()
        # Its socket is there before it answers: it is back once a client is served.
        wait_until(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True,
                                          timeout=10).returncode == 0, 10, "the sound server")
        return now()

    def _start_pipewire(self):
        """PipeWire as a desktop runs it: the graph, WirePlumber (which links streams to the
        default sink and suspends an idle one after 5 s) and the PulseAudio server, on the
        session bus, with a runtime directory of their own."""
        runtime = self._dir("pipewire", None, 0o700)
        env = dict(self.env, XDG_RUNTIME_DIR=runtime, HOME=self._dir("pipewire-home", None, 0o700))
        graph = Service("pipewire", ["pipewire"], env, self._path("pipewire.log"),
                        watchdog=self._watchdog_in)
        self.services.append(graph)
        wait_until(lambda: os.path.exists(os.path.join(runtime, "pipewire-0"))
                   or not graph.running(), 10, "PipeWire")
        if not graph.running():
            raise Failure(f"PipeWire ended: {graph.output()[-400:]}")
        for name in ("wireplumber", "pipewire-pulse"):
            self.services.append(Service(name, [name], env, self._path(f"{name}.log"),
                                         watchdog=self._watchdog_in))
        pulse = self.services[-1]
        socket = os.path.join(runtime, "pulse", "native")
        wait_until(lambda: os.path.exists(socket) or not pulse.running(), 10,
                   "PipeWire's PulseAudio server")
        if not pulse.running():
            raise Failure(f"pipewire-pulse ended: {pulse.output()[-400:]}")
        os.chmod(runtime, 0o755)
        os.chmod(os.path.dirname(socket), 0o755)
        os.chmod(socket, 0o777)
        self.env["PULSE_SERVER"] = "unix:" + socket
        self.pipewire_runtime = runtime
        for args in (["load-module", "module-null-sink", f"sink_name={self.sink}"],
                     ["set-default-sink", self.sink]):
            out = subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True,
                                 timeout=10)
            if out.returncode != 0:
                raise Failure(f"pactl {' '.join(args)} failed: {out.stderr.strip()}")
        # WirePlumber links the monitor to a recorder only once it has seen the sink.
        wait_until(lambda: f"{self.sink}.monitor" in subprocess.run(
            ["pactl", "list", "short", "sources"], env=self.env, capture_output=True,
            text=True, timeout=10).stdout, 10, "the null sink")

    def _start_mutter_desktop(self):
        from . import mutter

        trouble = mutter.x11_socket_dir_ready()
        if trouble:
            raise Failure(trouble)
        self.env = self._base_env()
        del self.env["DISPLAY"]  # XWayland's, once mutter has started it
        self._start_bus()
        # Before the compositor and every program, so that all of them find it on the bus.
        launcher = Service("at-spi-bus-launcher",
                           ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           self.env, self._path("at-spi.log"), watchdog=self._watchdog_in)
        self.services.append(launcher)
        w, h = self.size.split("x")[:2]
        runtime = self._dir("xdg-mutter", None, 0o700)
        reported = self._path("mutter-display")
        # mutter reads its settings from a key file of the session's own, not from the user's
        # dconf database. No bell: with no sound card it would stall mutter in ALSA at each of
        # the game's beeps.
        home = self._dir("mutter-home")
        os.makedirs(os.path.join(home, ".config/glib-2.0/settings"))
        with open(os.path.join(home, ".config/glib-2.0/settings/keyfile"), "w") as f:
            f.write("[org/gnome/desktop/wm/preferences]\naudible-bell=false\n"
                    "[org/gnome/desktop/sound]\nevent-sounds=false\n"
                    + (self.mutter_settings or ""))
        env = dict(self.env, XDG_RUNTIME_DIR=runtime, HOME=home, GSETTINGS_BACKEND="keyfile")
        compositor = Service("mutter",
                             ["mutter", "--wayland", "--headless", "--virtual-monitor", f"{w}x{h}",
                              "--wayland-display", "verorez-wayland", "--", "sh", "-c",
                              mutter.REPORTER, "reporter", reported],
                             env, self._path("mutter.log"), watchdog=self._watchdog_in)
        self.services.append(compositor)
        self.keep("mutter.log", lambda: compositor.output().encode())
        self.display, *auth = mutter.wait_for_file(reported, compositor, 30,
                                                   "mutter to start XWayland").split("\n")
        if auth and auth[0]:
            # The driver's own X connections read it from the environment.
            self.env["XAUTHORITY"] = os.environ["XAUTHORITY"] = auth[0]
        # A path, so that programs with an XDG_RUNTIME_DIR of their own find it.
        self.wayland_display = os.path.join(runtime, "verorez-wayland")
        self.env.update(DISPLAY=self.display, WAYLAND_DISPLAY=self.wayland_display)
        from .xserver import XServer, MapWatcher
        self.x = XServer(self.display)
        self.watcher = MapWatcher(self.display)
        if not launcher.running():
            raise Failure(f"at-spi-bus-launcher ended: {launcher.output()[-400:]}")
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")
                           if k in self.env})
        self.log(f"mutter on Wayland with XWayland {self.display}, D-Bus and the accessibility "
                 "bus")

    def _start_kwin_desktop(self):
        from . import kwin, mutter

        self.env = self._base_env()
        del self.env["DISPLAY"]  # XWayland's, once KWin has started it
        self._start_bus()
        launcher = Service("at-spi-bus-launcher",
                           ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           self.env, self._path("at-spi.log"), watchdog=self._watchdog_in)
        self.services.append(launcher)
        w, h = self.size.split("x")[:2]
        runtime = self._dir("xdg-kwin", None, 0o700)
        reported = self._path("kwin-display")
        reporter = self._write("kwin-reporter.sh", kwin.REPORTER)
        # A home of its own, so that no configuration of the user's changes KWin; the scripts'
        # prints go to its log.
        env = dict(self.env, XDG_RUNTIME_DIR=runtime, HOME=self._dir("kwin-home"),
                   QT_LOGGING_RULES="kwin_scripting=true")
        compositor = Service("kwin_wayland",
                             [kwin.plain_copy(self.tmp), "--virtual", "--xwayland", "--width", w,
                              "--height", h, "--socket", "verorez-wayland", "--",
                              f"sh {reporter} {reported}"],
                             env, self._path("kwin.log"), watchdog=self._watchdog_in)
        self.services.append(compositor)
        self.keep("kwin.log", lambda: compositor.output().encode())
        self.display = mutter.wait_for_file(reported, compositor, 60, "KWin to start XWayland")
        self.wayland_display = os.path.join(runtime, "verorez-wayland")
        self.env.update(DISPLAY=self.display, WAYLAND_DISPLAY=self.wayland_display)
        from .xserver import XServer, MapWatcher
        self.x = XServer(self.display)
        self.watcher = MapWatcher(self.display)
        if not launcher.running():
            raise Failure(f"at-spi-bus-launcher ended: {launcher.output()[-400:]}")
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        self.kwin = kwin.Scripting(self.env["DBUS_SESSION_BUS_ADDRESS"], compositor, self.tmp)
        self.closers.append(self.kwin)
        self.log(f"KWin on Wayland with XWayland {self.display}, D-Bus and the accessibility bus")

    @property
    def input(self):
        """Real keys and clicks, as a player's: XTest (the X server) under openbox, mutter's
        remote-desktop input under mutter. Both take .key(combo), .type(text), .click(x, y)."""
        if self.desktop in ("openbox", "kwin", "kwin-x11"):
            # Under KWin, XTest reaches X programs only, through XWayland.
            return self.x
        if self._input is None:
            from .mutter import RemoteInput
            self._input = RemoteInput(self.env["DBUS_SESSION_BUS_ADDRESS"])
        return self._input

    def _stop_all(self):
        for r in self.recorders:
            r.stop()
        for p in reversed(self.programs):
            p.stop()
        if self._input is not None:
            self._input.close()
        if self._a11y is not None:
            self._a11y.close()
        for closer in (*self.closers, self.watcher, self.x):
            if closer is not None:
                try:
                    closer.close()
                except Exception:
                    pass
        for s in reversed(self.services):
            s.stop()
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
        if self._watchdog is not None:
            try:
                self._watchdog_in.write("done\n")
                self._watchdog_in.close()
            except OSError:
                pass
            self._watchdog.wait()

    def _watch_group(self, pgid):
        """Has the watchdog end a process group should the driver die."""
        self._watchdog_in.write(f"group {pgid}\n")
        self._watchdog_in.flush()

    # ---- files ----------------------------------------------------------------------------

    def _path(self, name):
        return os.path.join(self.tmp, name)

    def _write(self, name, text):
        path = self._path(name)
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o644)
        return path

    def _dir(self, name, owner=None, mode=0o755):
        path = self._path(name)
        os.makedirs(path, exist_ok=True)
        if owner:
            os.chown(path, owner[0], owner[1])
        os.chmod(path, mode)
        return path

    def new_dir(self, name, owner=None, mode=0o755):
        """A new empty directory in the session's scratch space (e.g. the program's working
        directory), optionally owned by a user."""
        path = self._path(os.path.join("work", name))
        if os.path.exists(path):
            raise ValueError(f"{name} is already there")
        os.makedirs(path)
        if owner:
            os.chown(path, owner[0], owner[1])
        os.chmod(path, mode)
        return path

    # ---- the program ----------------------------------------------------------------------

    def launch(self, executable, cwd, args=(), env=None, user=None, name=None, stdin=False):
        """Starts the program in cwd, with the session's display and buses (under mutter also
        WAYLAND_DISPLAY), its own XDG_RUNTIME_DIR, QT_QPA_PLATFORM=xcb and accessibility always
        on; `env` adds to (or,
        with None values, takes from) that. `user` is (uid, gid) of the user to run it as: it
        must be the session's guest, since only the guest besides root reaches the
        accessibility bus. Its output is kept and returned by .output(); with stdin=True its
        standard input is a pipe that .send() writes to."""
        if user is not None and tuple(user) != tuple(self.guest or ()):
            raise ValueError("a program runs as another user only if the session was made "
                             "with that user as its guest")
        n = len(self.programs) + 1
        name = name or os.path.basename(executable)
        full = dict(self.env)
        full.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_RUNTIME_DIR": self._dir(f"xdg-{n}", user, 0o700),
        })
        for k, v in (env or {}).items():
            if v is None:
                full.pop(k, None)
            else:
                full[k] = v
        log = self._path(f"{name}-{n}.log")
        p = Program(self, name, [os.path.abspath(executable), *args], full, log, user, cwd,
                    stdin=subprocess.PIPE if stdin else subprocess.DEVNULL)
        os.chmod(log, 0o644)
        self.programs.append(p)
        self.log(f"{name} started (pid {p.pid}) in {cwd}"
                 + (f" as uid {user[0]}" if user else ""))
        return p

    def watch_drawing(self, window):
        """Starts noting what is drawn into an X window (an xserver.DamageWatcher), until the
        session ends at the latest."""
        from .xserver import DamageWatcher

        w = DamageWatcher(self.display, window)
        self.closers.append(w)
        return w

    # ---- sound ----------------------------------------------------------------------------

    def record(self):
        """Starts recording the null sink's monitor (a sound.Recorder); stopped with the
        session at the latest."""
        if not self.sound:
            raise ValueError("recording needs a session made with sound=True")
        from .sound import Recorder

        r = Recorder(self)
        self.recorders.append(r)
        return r

    def sink_inputs(self):
        """The streams the sound server plays now: [{'index': N, 'properties': {...}}]."""
        from .sound import sink_inputs

        return sink_inputs(self)

    # ---- accessibility --------------------------------------------------------------------

    @property
    def a11y(self):
        """The accessibility client (a11y.Desktop), made when first used."""
        if self._a11y is None:
            from .a11y import Desktop
            self._a11y = Desktop(self)
        return self._a11y

    # ---- evidence -------------------------------------------------------------------------

    def keep(self, name, data):
        """Adds a file (bytes, or a callable giving bytes) to what a failure keeps."""
        self.evidence.append((name, data))

    def _keep_evidence(self, kind, value):
        root = self.artifact_root or tempfile.mkdtemp(prefix=f"verorez-{self.name}.")
        art = os.path.join(root, self.name)
        os.makedirs(art, exist_ok=True)
        message = "interrupted" if kind in (KeyboardInterrupt, Stopped) else str(value)
        sys.stderr.write(f"[{self.name}] FAIL: {message}\n")
        try:
            if self.desktop in ("mutter", "kwin"):
                # XWayland's root window holds no picture of the screen.
                sys.stderr.write(f"[{self.name}] no screenshot under {self.desktop}\n")
            elif self.x is not None:
                self.x.screenshot().save(os.path.join(art, "failure.png"))
                sys.stderr.write(f"[{self.name}] screenshot: {art}/failure.png\n")
        except Exception as e:  # the X server may be what failed
            sys.stderr.write(f"[{self.name}] no screenshot: {e}\n")
        for i, p in enumerate(self.programs, 1):
            out = p.output()
            with open(os.path.join(art, f"{p.name}-{i}.log"), "w") as f:
                f.write(out)
            data = p.file("Hiscore.dat")
            if data is not None:
                with open(os.path.join(art, f"Hiscore-{i}.dat"), "wb") as f:
                    f.write(data)
        for name, data in self.evidence:
            try:
                with open(os.path.join(art, name), "wb") as f:
                    f.write(data() if callable(data) else data)
            except Exception:
                pass
        if self.programs:
            lines = [ln for ln in self.programs[-1].output().splitlines()
                     if "No audio device detected" not in ln]
            sys.stderr.write("--- the program's output (last 40 lines) ---\n")
            sys.stderr.write("".join(ln + "\n" for ln in lines[-40:]))
        sys.stderr.write(f"[{self.name}] evidence kept in {art}\n")


def nobody():
    """(uid, gid) of the user 'nobody', for running the program as someone other than root."""
    pw = pwd.getpwnam("nobody")
    return pw.pw_uid, pw.pw_gid
