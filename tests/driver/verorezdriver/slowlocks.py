# SPDX-License-Identifier: GPL-3.0-or-later
"""A file system whose lock service is slow: a FUSE mount (Debian's python3-fusepy) that passes
every call through to a directory beneath it, but answers each lock request (a lock taken,
tested or let go, also the one at every close of a file that was locked) only after a delay, as
an NFS server whose lock service hangs does. Needs /dev/fuse and root.

    with slowlocks.mounted(session, backing_dir, mount_dir, delay=10):
        ... programs use mount_dir ...

Run as a program it is the file system itself:
    python3 -m verorezdriver.slowlocks BACKING MOUNT DELAY LOG"""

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


@contextlib.contextmanager
def mounted(session, backing, mount, delay):
    log = session._path("slowlocks.log")
    fs = subprocess.Popen(
        [sys.executable, "-m", "verorezdriver.slowlocks", backing, mount, str(delay), log],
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
        yield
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


def _serve(backing, mount, delay, log):
    from fusepy import FUSE, FuseOSError, Operations

    out = open(log, "a", buffering=1)

    def note(text):
        out.write(f"{time.monotonic():.3f} {text}\n")

    class SlowLocks(Operations):
        def _p(self, path):
            return os.path.join(backing, path.lstrip("/"))

        def __call__(self, op, path, *args):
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
    _serve(sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4])
