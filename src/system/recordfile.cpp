// SPDX-License-Identifier: GPL-3.0-or-later
// The record file on Linux: nothing but a regular file opened, never block but for a bounded
// wait on another copy's lock, one write, undo on failure, and reasons in plain words from what
// the system says and what can be seen on disk.
#include "system/recordfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/filelock.h"

namespace recordfile {
namespace {

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

// The target of a symbolic link as it stands in the link, or an empty text for no link.
QString linkTarget(const QString &name)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(encoded(name).constData(), buffer, sizeof buffer);
    return n > 0 ? QFile::decodeName(QByteArray(buffer, n)) : QString();
}

// The full path that a link's target names, resolved against the link's own directory.
QString linkTargetPath(const QString &name)
{
    const QString target = linkTarget(name);
    if (target.isEmpty())
        return {};
    // As the link says it, not cleaned up on paper: "missing/../x" fails at "missing".
    return target.startsWith(u'/') ? target : QFileInfo(absolutePath(name)).path() + u'/' + target;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("recordfile", "a directory");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("recordfile", "a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("recordfile", "a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("recordfile", "a socket");
    return QCoreApplication::translate("recordfile", "not a regular file");
}

// Why a file that is there cannot be used: it is no regular file, perhaps behind a link.
QString notRegular(const QString &name, mode_t mode)
{
    const QString kind = kindOf(mode);
    const bool named =
        S_ISDIR(mode) || S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
    const QString what =
        named ? QCoreApplication::translate("recordfile", "%1, not a regular file").arg(kind)
              : QCoreApplication::translate("recordfile", "not a regular file");
    const QString target = linkTargetPath(name);
    if (!target.isEmpty())
        return QCoreApplication::translate("recordfile", "it is a link to \"%1\", which is %2")
            .arg(target, what);
    return QCoreApplication::translate("recordfile", "it is %1").arg(what);
}

// What the system said, in plain words, for the failures that read and write share.
QString commonReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("recordfile", "the disk is full");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("recordfile", "the disk quota is used up");
#endif
    case EROFS:
        return QCoreApplication::translate("recordfile", "the file system it is on is read-only");
    case EFBIG:
        return QCoreApplication::translate("recordfile",
                                           "the file would grow past the allowed size");
    case EIO:
        return QCoreApplication::translate("recordfile", "the disk reported a read or write error");
    case EISDIR:
        return QCoreApplication::translate("recordfile", "it is a directory, not a file");
    case ENOTDIR:
        return QCoreApplication::translate("recordfile", "a part of its path is not a directory");
    case ENAMETOOLONG:
        return QCoreApplication::translate("recordfile", "its path is too long");
    case ELOOP:
        return QCoreApplication::translate("recordfile",
                                           "its path runs through too many symbolic links");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("recordfile", "too many files are open");
    case ENOMEM:
        return QCoreApplication::translate("recordfile", "the computer ran out of memory");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("recordfile", "the file is in use");
    case EAGAIN:
        return QCoreApplication::translate("recordfile", "another program has locked it");
    case EXDEV:
        return QCoreApplication::translate("recordfile", "it lies on another file system");
    case EPERM:
        return QCoreApplication::translate("recordfile",
                                           "the system does not allow it to be changed");
    default: {
        const QString text = QString::fromLocal8Bit(std::strerror(error));
        return text.isEmpty()
                   ? QCoreApplication::translate("recordfile", "an unexpected error occurred")
                   : text.at(0).toLower() + text.mid(1);
    }
    }
}

// A write stopped by the file-size limit (ulimit -f) before the end of what the file holds.
QString sizeLimitReason()
{
    rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return QCoreApplication::translate("recordfile",
                                           "the file-size limit set for the game (ulimit -f) "
                                           "stops writes past its first %1 bytes")
            .arg(qulonglong(limit.rlim_cur));
    return QCoreApplication::translate(
        "recordfile", "the file-size limit set for the game (ulimit -f) stops the write");
}

// A missing file or directory behind a name: the current directory itself is gone, or the name
// is a link to a place that does not exist.
QString missingReason(const QString &name)
{
    struct stat here = {};
    if (::stat(".", &here) != 0 || here.st_nlink == 0)
        return QCoreApplication::translate("recordfile", "its directory no longer exists");
    const QString target = linkTargetPath(name);
    if (!target.isEmpty())
        return QCoreApplication::translate(
                   "recordfile", "it is a link to \"%1\", in a directory that does not exist")
            .arg(target);
    // The directory is there, but its file system makes no files in it (such as /proc).
    return QCoreApplication::translate("recordfile", "no file can be made in its directory");
}

QString readReason(const QString &name, int error)
{
    switch (error) {
    case EACCES:
        return QCoreApplication::translate("recordfile", "you have no permission to read it");
    case ENOENT:
        return missingReason(name);
    case EIO:
        return QCoreApplication::translate("recordfile", "the disk reported a read error");
    default:
        return commonReason(error);
    }
}

// Why a write failed. Permission is told apart from a read-only file or directory by looking at
// the modes: a mode without any write bit is read-only for everybody.
QString writeReason(const QString &name, int error, bool existed)
{
    if (error == ENOENT)
        return missingReason(name);
    if (error != EACCES)
        return commonReason(error);
    if (existed) {
        // A file that may not be read either (mode 000, say) is no read-only file.
        const QByteArray path = encoded(name);
        if (::faccessat(AT_FDCWD, path.constData(), R_OK, AT_EACCESS) != 0 && errno == EACCES)
            return QCoreApplication::translate("recordfile",
                                               "you have no permission to read or write it");
        struct stat st = {};
        if (::stat(path.constData(), &st) == 0 && (st.st_mode & 0222) == 0)
            return QCoreApplication::translate("recordfile", "the file is read-only");
        return QCoreApplication::translate("recordfile", "you have no permission to write to it");
    }
    const QString target = linkTargetPath(name);
    const QString directory = target.isEmpty() ? QStringLiteral(".") : QFileInfo(target).path();
    struct stat st = {};
    if (::stat(encoded(directory).constData(), &st) == 0 && (st.st_mode & 0222) == 0)
        return QCoreApplication::translate("recordfile", "the directory is read-only");
    return QCoreApplication::translate("recordfile",
                                       "you have no permission to create files in its directory");
}

// Reads up to length bytes from offset; fewer at the end of the file. -1 on failure.
qint64 readFully(int fd, char *into, qint64 length, qint64 offset)
{
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, into + got, size_t(length - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

// Writes all bytes at offset; returns how many went out, and leaves errno set when not all.
qint64 writeFully(int fd, const char *from, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, from + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            break;
        }
        done += n;
    }
    return done;
}

// Opens a file for reading or writing only if it is a regular file, and nothing else: the name
// is first taken with O_PATH, which touches neither a device (whose open may start something)
// nor a pipe (whose open waits for the other end); the file that proves regular is then opened
// through /proc as that very file, so nothing swapped in meanwhile is opened instead. Returns -1
// with errno set, and *mode the kind of file when it was there but no regular file.
int openRegular(const QByteArray &path, int flags, mode_t *mode)
{
    *mode = 0;
    const int named = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (named < 0)
        return -1;
    struct stat st = {};
    if (::fstat(named, &st) != 0) {
        const int error = errno;
        ::close(named);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(named);
        *mode = st.st_mode;
        errno = EINVAL;
        return -1;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(named);
    int fd = ::open(self.constData(), flags | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) // no /proc: the name once more, without blocking
        fd = ::open(path.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    ::close(named);
    errno = error;
    return fd;
}

} // namespace

QString absolutePath(const QString &name)
{
    char buffer[PATH_MAX];
    QString directory;
    if (::getcwd(buffer, sizeof buffer))
        directory = QFile::decodeName(buffer);
    else {
        // The directory was removed: the kernel still knows the path it had.
        directory = linkTarget(QStringLiteral("/proc/self/cwd"));
        directory.remove(QStringLiteral(" (deleted)"));
    }
    return QDir::cleanPath(directory + u'/' + name);
}

Turn::Turn(const QString &name) : m_name(name), m_deadline(LockWaitMs), m_path(encoded(name))
{
    open();
}

Turn::~Turn()
{
    // And with it the lock. A close that the file system is slow to answer goes on after the
    // turn's time, on the file's thread; a short one is waited for, so that a message shown
    // after the turn never keeps another copy waiting.
    filelock::close(m_fd, m_deadline.hasExpired() ? QDeadlineTimer(100) : m_deadline);
}

QString Turn::busyReason() const
{
    constexpr int seconds = LockWaitMs / 1000;
    // The lock may be held by another program: only the kind of lock is known, not who holds it.
    if (m_unanswered)
        return QCoreApplication::translate(
            "recordfile", "its file system did not answer the request to lock it within %n seconds",
            nullptr, seconds);
    return QCoreApplication::translate(
        "recordfile", "another program kept it locked for %n seconds", nullptr, seconds);
}

void Turn::open()
{
    const QDeadlineTimer &deadline = m_deadline;
    // A few rounds at most: each needs another copy to create or remove the file just then.
    for (int round = 0; round < 20; ++round) {
        m_mode = 0;
        m_existed = true;
        m_created = false;
        m_writable = true;
        // A request of an earlier turn that the file system has not answered yet is taken over:
        // waiting for it costs no other descriptor.
        struct stat now = {};
        int fd = ::stat(m_path.constData(), &now) == 0 && S_ISREG(now.st_mode)
                     ? filelock::takeOver(now.st_dev, now.st_ino)
                     : -1;
        if (fd < 0) {
            fd = openRegular(m_path, O_RDWR, &m_mode);
            if (fd < 0 && errno == ENOENT && !m_mode) {
                m_existed = false;
                fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                            0666);
                m_created = fd >= 0;
                if (fd < 0 && errno == EEXIST) {
                    struct stat st = {};
                    if (::lstat(m_path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
                        continue; // another copy has just made it: use that one
                    // A link to a file yet to be made is followed, as the link's owner meant it to.
                    fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
                }
            }
            if (fd < 0 && !m_mode) {
                // Not to be written: perhaps still to be read.
                m_writeError = errno;
                m_writable = false;
                fd = openRegular(m_path, O_RDONLY, &m_mode);
                if (fd < 0 && errno == ENOENT && !m_mode)
                    m_existed = false; // nothing to read: an empty table, and a write says why not
            }
        }
        if (fd < 0) {
            m_readError = errno;
            return;
        }
        const filelock::Outcome lock = filelock::lockWhole(fd, m_writable, deadline);
        switch (lock) {
        case filelock::Outcome::Held:
        case filelock::Outcome::Unsupported:
            break;
        case filelock::Outcome::Locked:
        case filelock::Outcome::NoAnswer:
            // The file's thread has the descriptor now, and closes it when its request ends.
            m_busy = true;
            m_unanswered = lock == filelock::Outcome::NoAnswer;
            return;
        case filelock::Outcome::Failed:
            m_readError = m_writeError = errno;
            ::close(fd);
            return;
        }
        // While this copy waited, another may have removed the file (one it had just created and
        // could not write) or put another in its place: the turn is on the file of that name.
        struct stat held = {}, named = {};
        if (::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
            ::stat(m_path.constData(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            m_fd = fd;
            return;
        }
        filelock::close(fd, deadline);
        if (deadline.hasExpired()) {
            m_busy = true;
            return;
        }
    }
    m_busy = true;
}

ReadResult Turn::readStart(qint64 length)
{
    ReadResult result;
    auto fail = [&result](const QString &reason) {
        result.exists = true;
        result.ok = false;
        result.reason = reason;
        return result;
    };
    if (m_busy) {
        result.busy = true;
        return fail(busyReason());
    }
    if (m_fd < 0) {
        if (m_mode)
            return fail(notRegular(m_name, m_mode));
        if (m_readError == ENOENT || !m_existed)
            return result; // no file yet, or a link to none: the table starts empty
        return fail(readReason(m_name, m_readError));
    }
    result.exists = m_existed;
    result.bytes.resize(length);
    const qint64 got = readFully(m_fd, result.bytes.data(), length, 0);
    if (got < 0) {
        const int error = errno;
        result.bytes.clear();
        return fail(readReason(m_name, error));
    }
    result.bytes.truncate(got);
    return result;
}

Opened openForReading(const QString &name)
{
    Opened opened;
    mode_t mode = 0;
    opened.fd = openRegular(encoded(name), O_RDONLY, &mode);
    if (opened.fd >= 0)
        return opened;
    const int error = errno;
    if (error == ENOENT && !mode) {
        const QString target = linkTargetPath(name);
        opened.reason = target.isEmpty()
                            ? QCoreApplication::translate("recordfile", "it does not exist")
                            : QCoreApplication::translate(
                                  "recordfile", "it is a link to \"%1\", which does not exist")
                                  .arg(target);
        return opened;
    }
    opened.exists = true;
    opened.reason = mode ? notRegular(name, mode) : readReason(name, error);
    return opened;
}

ReadResult readWhole(const QString &name, qint64 maxLength)
{
    ReadResult result;
    auto fail = [&result](const QString &reason) {
        result.ok = false;
        result.bytes.clear();
        result.reason = reason;
        return result;
    };
    const Opened opened = openForReading(name);
    const int fd = opened.fd;
    if (fd < 0) {
        result.exists = opened.exists;
        return fail(opened.reason);
    }
    result.exists = true;
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(readReason(name, error));
    }
    if (st.st_size > maxLength) {
        ::close(fd);
        return fail(QCoreApplication::translate("recordfile",
                                                "it holds %1 bytes, more than the %2 it may hold")
                        .arg(qint64(st.st_size))
                        .arg(maxLength));
    }
    // One byte more than allowed shows a file that grew meanwhile.
    result.bytes.resize(qsizetype(st.st_size) + 1);
    const qint64 got = readFully(fd, result.bytes.data(), result.bytes.size(), 0);
    const int error = errno;
    ::close(fd);
    if (got < 0)
        return fail(readReason(name, error));
    if (got > maxLength)
        return fail(
            QCoreApplication::translate("recordfile", "it grew past the %1 bytes it may hold")
                .arg(maxLength));
    result.bytes.truncate(got);
    return result;
}

WriteResult Turn::writeAt(qint64 offset, const QByteArray &bytes)
{
    Q_ASSERT(offset >= 0 && offset + bytes.size() <= AtomicSpan);
    WriteResult result;
    auto fail = [&result](const QString &reason) {
        result.ok = false;
        result.reason = reason;
        return result;
    };
    if (m_busy) {
        result.busy = true;
        return fail(busyReason());
    }
    if (m_mode)
        return fail(notRegular(m_name, m_mode));
    if (m_fd < 0 || !m_writable)
        return fail(writeReason(m_name, m_writeError, m_existed));
    struct stat st = {};
    if (::fstat(m_fd, &st) != 0)
        return fail(commonReason(errno));

    const qint64 oldSize = st.st_size;
    const qint64 length = bytes.size();
    QByteArray old(length, '\0');
    const qint64 oldLength = oldSize > offset ? readFully(m_fd, old.data(), length, offset) : 0;
    if (oldLength < 0)
        return fail(readReason(m_name, errno));
    // A file that this turn made, and that nobody wrote before the turn began, is taken away
    // again; anything else gets back what it held before the failed write, as far as the disk
    // lets it, and the result says when it would not.
    auto failWith = [&](int error, qint64 written) {
        bool undone = true;
        if (written > 0 && oldLength > 0)
            undone = writeFully(m_fd, old.constData(), qMin(oldLength, written), offset) ==
                     qMin(oldLength, written);
        if (offset + written > oldSize && ::ftruncate(m_fd, off_t(oldSize)) != 0)
            undone = false;
        if (written > 0 && ::fdatasync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP)
            undone = false;
        if (m_created && oldSize == 0)
            ::unlink(m_path.constData());
        else
            result.eitherMayStay = !undone;
        // The file-size limit stops a write at its offset, even inside what the file holds.
        if (error == EFBIG && offset + length <= oldSize)
            return fail(sizeLimitReason());
        return fail(writeReason(m_name, error, m_existed));
    };

    const qint64 written = writeFully(m_fd, bytes.constData(), length, offset);
    if (written != length)
        return failWith(errno, written);
    // Some file systems report a full disk or a failing device only when the data goes out.
    if (::fdatasync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return failWith(errno, written);
    // Renamed over, moved away or deleted while this turn held it (the lock keeps other copies
    // out, not mv or rm): the bytes are in a file that the next read will not find.
    struct stat held = {}, named = {};
    result.replaced = ::fstat(m_fd, &held) == 0 &&
                      (held.st_nlink == 0 || ::stat(m_path.constData(), &named) != 0 ||
                       named.st_dev != held.st_dev || named.st_ino != held.st_ino);
    return result;
}

} // namespace recordfile
