# SPDX-License-Identifier: GPL-3.0-or-later
"""A file system whose lock service is slow: a FUSE mount (Debian's python3-fusepy) that passes
every call through to a directory beneath it, but answers each lock request (a lock taken,
tested or let go, also the one at every close of a file that was locked) only after a delay, as
an NFS server whose lock service hangs does. Needs /dev/fuse and root.

    with slowlocks.mounted(session, backing_dir, mount_dir, delay=10):
        ... programs use mount_dir ...

It can also hold one chosen operation on one file for a while, once, when armed: the open, a
read, a write, a sync, a look-up of its attributes (the check that the name still leads to the
file) or the close (its flush, which close waits for), as a disk under heavy I/O or a network server that stalls does:

    with slowlocks.mounted(session, backing_dir, mount_dir, delay=0) as fs:
        fs.stall("write", "Hiscore.dat", 5)   # the next write to it answers after 5 s

A stalled call ends early when the thread that made it is being killed, as a network file
system's waits do: the kernel lets a dying process go rather than wait for the server.

Run as a program it is the file system itself:
    python3 -m verorezdriver.slowlocks BACKING MOUNT DELAY LOG [CONTROL]"""

import contextlib
import importlib.util
import os
import subprocess
import sys
import time

from .clock import Failure, wait_until


def available():
    """Why a FUSE mount cannot be made here, or None when it can."""
    if not os.path.exists("/dev/fuse"):
        return "there is no /dev/fuse"
    if os.geteuid() != 0:
        return "mounting needs root"
    if importlib.util.find_spec("fusepy") is None:
        return "python3-fusepy is not installed"
    return None


# The operations a stall can hold, as the file system is asked for them.
STALLABLE = ("open", "read", "write", "fsync", "getattr", "flush", "release")


class Stalls:
    """Arms the mounted file system's stalls through its control file."""

    def __init__(self, control, log):
        self._control = control
        self._log = log

    def stall(self, op, name, seconds, after=None):
        """The next op on the file called name takes seconds (after: only once an `after` op
        has been made on it since)."""
        if op not in STALLABLE:
            raise ValueError(op)
        tmp = self._control + ".tmp"
        with open(tmp, "w") as f:
            f.write(f"{op} {name} {seconds} {after or '-'}\n")
        os.rename(tmp, self._control)

    def stalled(self):
        """The stalls that began and ended, as (op, began, ended) in monotonic seconds."""
        begun, out = {}, []
        with open(self._log) as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 3 and parts[1] in ("stall-begin", "stall-end"):
                    if parts[1] == "stall-begin":
                        begun[parts[2]] = float(parts[0])
                    elif parts[2] in begun:
                        out.append((parts[2], begun.pop(parts[2]), float(parts[0])))
        return out


@contextlib.contextmanager
def mounted(session, backing, mount, delay):
    # Each mount its own log and controls: a stall armed for one never reaches the next.
    tag = os.path.basename(os.path.normpath(mount))
    log = session._path(f"slowlocks-{tag}.log")
    control = session._path(f"slowlocks-{tag}.control")
    for old in (log, control):
        with contextlib.suppress(FileNotFoundError):
            os.unlink(old)
    fs = subprocess.Popen(
        [sys.executable, "-m", "verorezdriver.slowlocks", backing, mount, str(delay), log,
         control],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT,
        env=dict(os.environ))
    try:
        wait_until(lambda: os.path.ismount(mount) or fs.poll() is not None, 10,
                   f"the slow-lock file system to be mounted at {mount}")
        if fs.poll() is not None:
            with open(log) as f:
                raise Failure(f"the slow-lock file system did not mount: {f.read()}")
        session.log(f"{mount}: {backing} through FUSE, each lock request answered after "
                    f"{delay} s")
        yield Stalls(control, log)
    finally:
        # Lazily: a program may still hold a file there, waiting for an answer.
        subprocess.run(["umount", "-l", mount], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        fs.terminate()
        try:
            fs.wait(5)
        except subprocess.TimeoutExpired:
            fs.kill()
            fs.wait()


def _dying(tid):
    """Whether the thread tid is gone or being killed (SIGKILL pending, or its process ends)."""
    try:
        with open(f"/proc/{tid}/status") as f:
            status = dict(line.rstrip("\n").split(":\t", 1) for line in f if ":\t" in line)
    except OSError:
        return True
    if status.get("State", "").startswith(("Z", "X")):
        return True
    sigkill = 1 << 8
    return any(int(status.get(k, "0"), 16) & sigkill for k in ("SigPnd", "ShdPnd"))


def _serve(backing, mount, delay, log, control=None):
    from fusepy import FUSE, FuseOSError, Operations, fuse_get_context

    out = open(log, "a", buffering=1)
    armed = {"mtime": None, "stall": None, "seen": set()}

    def note(text):
        out.write(f"{time.monotonic():.3f} {text}\n")

    def stall_if_armed(op, path):
        if not control:
            return
        try:
            mtime = os.stat(control).st_mtime_ns
        except OSError:
            return
        if mtime != armed["mtime"]:
            armed["mtime"] = mtime
            with open(control) as f:
                want, name, seconds, after = f.read().split()
            armed["stall"] = (want, name, float(seconds), None if after == "-" else after)
            armed["seen"] = set()
        if not armed["stall"]:
            return
        want, name, seconds, after = armed["stall"]
        if os.path.basename(path) != name:
            return
        armed["seen"].add(op)
        if op != want or (after and after not in armed["seen"]):
            return
        armed["stall"] = None
        tid = fuse_get_context()[2]
        note(f"stall-begin {op} {path} {seconds} s, asked by thread {tid}")
        end = time.monotonic() + seconds
        while time.monotonic() < end and not _dying(tid):
            time.sleep(0.05)
        note(f"stall-end {op} {path}" + (" (the asking thread is dying)" if _dying(tid) else ""))

    class SlowLocks(Operations):
        def _p(self, path):
            return os.path.join(backing, path.lstrip("/"))

        def __call__(self, op, path, *args):
            stall_if_armed(op, path)
            try:
                return super().__call__(op, path, *args)
            except OSError as e:
                raise FuseOSError(e.errno) from None

        def getattr(self, path, fh=None):
            st = os.lstat(self._p(path))
            return {k: getattr(st, k) for k in (
                "st_atime", "st_ctime", "st_mtime", "st_gid", "st_uid", "st_mode", "st_nlink",
                "st_size")}

        def readdir(self, path, fh):
            return [".", ".."] + os.listdir(self._p(path))

        def access(self, path, mode):
            if not os.access(self._p(path), mode):
                raise FuseOSError(13)

        def open(self, path, flags):
            return os.open(self._p(path), flags & ~os.O_CREAT)

        def create(self, path, mode, fi=None):
            return os.open(self._p(path), os.O_RDWR | os.O_CREAT | os.O_EXCL, mode)

        def read(self, path, size, offset, fh):
            return os.pread(fh, size, offset)

        def write(self, path, data, offset, fh):
            return os.pwrite(fh, data, offset)

        def truncate(self, path, length, fh=None):
            os.truncate(self._p(path), length)

        def flush(self, path, fh):
            return 0

        def fsync(self, path, datasync, fh):
            os.fdatasync(fh)
            return 0

        def release(self, path, fh):
            os.close(fh)
            return 0

        def unlink(self, path):
            os.unlink(self._p(path))

        def rename(self, old, new):
            os.rename(self._p(old), self._p(new))

        def chmod(self, path, mode):
            os.chmod(self._p(path), mode)

        def utimens(self, path, times=None):
            os.utime(self._p(path), times)

        def statfs(self, path):
            st = os.statvfs(self._p(path))
            return {k: getattr(st, k) for k in (
                "f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
                "f_flag", "f_frsize", "f_namemax")}

        def lock(self, path, fh, cmd, lock):
            note(f"lock request {cmd} on {path}: answered in {delay} s")
            time.sleep(delay)
            note(f"lock request {cmd} on {path}: answered")
            return 0

    note(f"serving {backing} at {mount}")
    FUSE(SlowLocks(), mount, foreground=True, nothreads=False, allow_other=True)


if __name__ == "__main__":
    _serve(sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4],
           sys.argv[5] if len(sys.argv) > 5 else None)
