// SPDX-License-Identifier: GPL-3.0-or-later
// The file held by one copy at a time: a regular file opened (or created), locked with a bounded
// wait on the other copies, read, written in one piece, and put back when the write fails.
#include "system/lockedfile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/filelock.h"
#include "system/filereasons.h"

namespace {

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

} // namespace

LockedFile::LockedFile(const QString &name, FileProgress *progress)
    : m_name(name), m_progress(progress), m_path(QFile::encodeName(name))
{
    open();
}

LockedFile::~LockedFile()
{
    // And with it the lock. A close that the file system is slow to answer goes on on the
    // file's thread; a short one is waited for, so that the outcome told after the hold never
    // keeps another copy waiting.
    if (m_fd < 0)
        return;
    step(fileprogress::Step::Closing);
    filelock::close(m_fd, QDeadlineTimer(CloseWaitMs));
}

QString LockedFile::busyReason() const
{
    return filereasons::lockWaitReason(m_unanswered, LockWaitMs / 1000);
}

void LockedFile::open()
{
    // Set at the first lock request: a slow lookup or open has limits of its own.
    QDeadlineTimer deadline(QDeadlineTimer::Forever);
    bool asked = false;
    // A few rounds at most: each needs another copy to create or remove the file just then.
    for (int round = 0; round < 20; ++round) {
        step(fileprogress::Step::Opening);
        m_mode = 0;
        m_existed = true;
        m_created = false;
        m_writable = true;
        // A request of an earlier hold that the file system has not answered yet is taken over:
        // waiting for it costs no other descriptor.
        struct stat now = {};
        int fd = ::stat(m_path.constData(), &now) == 0 && S_ISREG(now.st_mode)
                     ? filelock::takeOver(now.st_dev, now.st_ino)
                     : -1;
        if (fd < 0) {
            fd = regularfile::openRegular(m_path, O_RDWR, &m_mode);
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
                fd = regularfile::openRegular(m_path, O_RDONLY, &m_mode);
                if (fd < 0 && errno == ENOENT && !m_mode)
                    m_existed = false; // nothing to read: an empty table, and a write says why not
            }
        }
        if (fd < 0) {
            m_readError = errno;
            return;
        }
        if (!asked) {
            asked = true;
            deadline = QDeadlineTimer(LockWaitMs);
        }
        step(fileprogress::Step::Locking);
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
        // could not write) or put another in its place: the hold is on the file of that name.
        step(fileprogress::Step::Checking);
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

regularfile::ReadResult LockedFile::readStart(qint64 length)
{
    regularfile::ReadResult result;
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
            return fail(filereasons::notRegular(m_name, m_mode));
        if (m_readError == ENOENT || !m_existed)
            return result; // no file yet, or a link to none: the table starts empty
        return fail(filereasons::readReason(m_name, m_readError));
    }
    result.exists = m_existed;
    step(fileprogress::Step::Reading);
    result.bytes.resize(length);
    const qint64 got = regularfile::readFully(m_fd, result.bytes.data(), length, 0);
    if (got < 0) {
        const int error = errno;
        result.bytes.clear();
        return fail(filereasons::readReason(m_name, error));
    }
    result.bytes.truncate(got);
    return result;
}

LockedFile::WriteResult LockedFile::writeAt(qint64 offset, const QByteArray &bytes)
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
        return fail(filereasons::notRegular(m_name, m_mode));
    if (m_fd < 0 || !m_writable)
        return fail(filereasons::writeReason(m_name, m_writeError, m_existed));
    step(fileprogress::Step::Reading);
    struct stat st = {};
    if (::fstat(m_fd, &st) != 0)
        return fail(filereasons::commonReason(errno));

    const qint64 oldSize = st.st_size;
    const qint64 length = bytes.size();
    QByteArray old(length, '\0');
    const qint64 oldLength =
        oldSize > offset ? regularfile::readFully(m_fd, old.data(), length, offset) : 0;
    if (oldLength < 0)
        return fail(filereasons::readReason(m_name, errno));
    // A file made here, and that nobody wrote before the hold began, is taken away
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
            result.undoFailed = !undone;
        // The file-size limit stops a write at its offset, even inside what the file holds.
        if (error == EFBIG && offset + length <= oldSize)
            return fail(filereasons::sizeLimitReason());
        return fail(filereasons::writeReason(m_name, error, m_existed));
    };

    step(fileprogress::Step::Writing);
    const qint64 written = writeFully(m_fd, bytes.constData(), length, offset);
    if (written != length)
        return failWith(errno, written);
    // Some file systems report a full disk or a failing device only when the data goes out.
    step(fileprogress::Step::Syncing);
    if (::fdatasync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return failWith(errno, written);
    step(fileprogress::Step::Checking);
    // Renamed over, moved away or deleted while held here (the lock keeps other copies
    // out, not mv or rm): the bytes are in a file that the next read will not find.
    struct stat held = {}, named = {};
    result.replaced = ::fstat(m_fd, &held) == 0 &&
                      (held.st_nlink == 0 || ::stat(m_path.constData(), &named) != 0 ||
                       named.st_dev != held.st_dev || named.st_ino != held.st_ino);
    return result;
}
