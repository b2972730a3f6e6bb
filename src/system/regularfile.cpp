// SPDX-License-Identifier: GPL-3.0-or-later
// Regular files opened with care and read whole: never a device or a pipe, never a wait.
#include "system/regularfile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/filereasons.h"

namespace regularfile {

// Opens a file for reading or writing only if it is a regular file, and nothing else: the name
// is first taken with O_PATH, which touches neither a device (whose open may start something)
// nor a pipe (whose open waits for the other end); the file that proves regular is then opened
// through /proc as that very file, so nothing swapped in meanwhile is opened instead.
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

Opened openForReading(const QString &name)
{
    Opened opened;
    mode_t mode = 0;
    opened.fd = openRegular(QFile::encodeName(name), O_RDONLY, &mode);
    if (opened.fd >= 0)
        return opened;
    const int error = errno;
    if (error == ENOENT && !mode) {
        opened.reason = filereasons::missing(name);
        return opened;
    }
    opened.exists = true;
    opened.reason =
        mode ? filereasons::notRegular(name, mode) : filereasons::readReason(name, error);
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
        return fail(filereasons::readReason(name, error));
    }
    if (st.st_size > maxLength) {
        ::close(fd);
        return fail(filereasons::tooLarge(qint64(st.st_size), maxLength));
    }
    // One byte more than allowed shows a file that grew meanwhile.
    result.bytes.resize(qsizetype(st.st_size) + 1);
    const qint64 got = readFully(fd, result.bytes.data(), result.bytes.size(), 0);
    const int error = errno;
    ::close(fd);
    if (got < 0)
        return fail(filereasons::readReason(name, error));
    if (got > maxLength)
        return fail(filereasons::grewTooLarge(maxLength));
    result.bytes.truncate(got);
    return result;
}

} // namespace regularfile
