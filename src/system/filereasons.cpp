// SPDX-License-Identifier: GPL-3.0-or-later
// Reasons in plain words, from the system's errno and from what can be seen on disk: a read-only
// file is told apart from a forbidden one by its mode, a missing directory from a dangling link.
#include "system/filereasons.h"

#include <QCoreApplication>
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

#include "system/l10n.h"

// The texts keep the translation context "filereasons", under which the catalogues hold them.
namespace filereasons {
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

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("filereasons", "a directory");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("filereasons", "a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("filereasons", "a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("filereasons", "a socket");
    return QCoreApplication::translate("filereasons", "not a regular file");
}

// A missing file or directory behind a name: the current directory itself is gone, or the name
// is a link to a place that does not exist.
QString missingReason(const QString &name)
{
    struct stat here = {};
    if (::stat(".", &here) != 0 || here.st_nlink == 0)
        return QCoreApplication::translate("filereasons", "its directory no longer exists");
    const QString target = linkTargetPath(name);
    if (!target.isEmpty())
        return QCoreApplication::translate(
                   "filereasons", "it is a link to \"%1\", in a directory that does not exist")
            .arg(target);
    // The directory is there, but its file system makes no files in it (such as /proc).
    return QCoreApplication::translate("filereasons", "no file can be made in its directory");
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

QString linkTargetPath(const QString &name)
{
    const QString target = linkTarget(name);
    if (target.isEmpty())
        return {};
    // As the link says it, not cleaned up on paper: "missing/../x" fails at "missing".
    return target.startsWith(u'/') ? target : QFileInfo(absolutePath(name)).path() + u'/' + target;
}

QString notRegular(const QString &name, mode_t mode)
{
    const QString kind = kindOf(mode);
    const bool named =
        S_ISDIR(mode) || S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
    const QString what =
        named ? QCoreApplication::translate("filereasons", "%1, not a regular file").arg(kind)
              : QCoreApplication::translate("filereasons", "not a regular file");
    const QString target = linkTargetPath(name);
    if (!target.isEmpty())
        return QCoreApplication::translate("filereasons", "it is a link to \"%1\", which is %2")
            .arg(target, what);
    return QCoreApplication::translate("filereasons", "it is %1").arg(what);
}

QString commonReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("filereasons", "the disk is full");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("filereasons", "the disk quota is used up");
#endif
    case EROFS:
        return QCoreApplication::translate("filereasons", "the file system it is on is read-only");
    case EFBIG:
        return QCoreApplication::translate("filereasons",
                                           "the file would grow past the allowed size");
    case EIO:
        return QCoreApplication::translate("filereasons",
                                           "the disk reported a read or write error");
    case EISDIR:
        return QCoreApplication::translate("filereasons", "it is a directory, not a file");
    case ENOTDIR:
        return QCoreApplication::translate("filereasons", "a part of its path is not a directory");
    case ENAMETOOLONG:
        return QCoreApplication::translate("filereasons", "its path is too long");
    case ELOOP:
        return QCoreApplication::translate("filereasons",
                                           "its path runs through too many symbolic links");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("filereasons", "too many files are open");
    case ENOMEM:
        return QCoreApplication::translate("filereasons", "the computer ran out of memory");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("filereasons", "the file is in use");
    case EAGAIN:
        return QCoreApplication::translate("filereasons", "another program has locked it");
    case EXDEV:
        return QCoreApplication::translate("filereasons", "it lies on another file system");
    case EPERM:
        return QCoreApplication::translate("filereasons",
                                           "the system does not allow it to be changed");
    default: {
        const QString text = systemWords(error);
        return text.isEmpty()
                   ? QCoreApplication::translate("filereasons", "an unexpected error occurred")
                   : text;
    }
    }
}

QString systemWords(int error)
{
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    return text.isEmpty() ? text : text.at(0).toLower() + text.mid(1);
}

QString directoryReason(const QByteArray &path, int error)
{
    const QString shown = QFile::decodeName(path);
    struct stat st = {};
    if (error == EEXIST || error == ENOTDIR || error == ENOENT) {
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode) &&
            ::stat(path.constData(), &st) != 0) {
            // A link that goes round in a circle leads nowhere either, but its target is there.
            if (errno == ELOOP)
                return l10n::translate("filereasons",
                                       "%1 is a link that leads through too many symbolic links")
                    .arg(shown);
            char target[PATH_MAX];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target);
            return l10n::translate("filereasons", "%1 is a link to \"%2\", which does not exist")
                .arg(shown, n > 0 ? QFile::decodeName(QByteArray(target, n)) : QString());
        }
        if (::stat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            return l10n::translate("filereasons", "%1 is not a directory").arg(shown);
    }
    switch (error) {
    case EACCES:
        return l10n::translate("filereasons", "you have no permission to make or enter %1")
            .arg(shown);
    case EROFS:
        return l10n::translate("filereasons", "%1 lies on a read-only file system").arg(shown);
    default:
        return QStringLiteral("%1: %2").arg(shown, systemWords(error));
    }
}

QString sizeLimitReason()
{
    rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return QCoreApplication::translate("filereasons",
                                           "the file-size limit set for the game (ulimit -f) "
                                           "stops writes past its first %1 bytes")
            .arg(qulonglong(limit.rlim_cur));
    return QCoreApplication::translate(
        "filereasons", "the file-size limit set for the game (ulimit -f) stops the write");
}

QString readReason(const QString &name, int error)
{
    switch (error) {
    case EACCES:
        return QCoreApplication::translate("filereasons", "you have no permission to read it");
    case ENOENT:
        return missingReason(name);
    case EIO:
        return QCoreApplication::translate("filereasons", "the disk reported a read error");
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
            return QCoreApplication::translate("filereasons",
                                               "you have no permission to read or write it");
        struct stat st = {};
        if (::stat(path.constData(), &st) == 0 && (st.st_mode & 0222) == 0)
            return QCoreApplication::translate("filereasons", "the file is read-only");
        return QCoreApplication::translate("filereasons", "you have no permission to write to it");
    }
    const QString target = linkTargetPath(name);
    const QString directory = target.isEmpty() ? QStringLiteral(".") : QFileInfo(target).path();
    struct stat st = {};
    if (::stat(encoded(directory).constData(), &st) == 0 && (st.st_mode & 0222) == 0)
        return QCoreApplication::translate("filereasons", "the directory is read-only");
    return QCoreApplication::translate("filereasons",
                                       "you have no permission to create files in its directory");
}

QString missing(const QString &name)
{
    const QString target = linkTargetPath(name);
    return target.isEmpty() ? QCoreApplication::translate("filereasons", "it does not exist")
                            : QCoreApplication::translate(
                                  "filereasons", "it is a link to \"%1\", which does not exist")
                                  .arg(target);
}

QString tooLarge(qint64 size, qint64 maxLength)
{
    return QCoreApplication::translate("filereasons",
                                       "it holds %1 bytes, more than the %2 it may hold")
        .arg(size)
        .arg(maxLength);
}

QString grewTooLarge(qint64 maxLength)
{
    return QCoreApplication::translate("filereasons", "it grew past the %1 bytes it may hold")
        .arg(maxLength);
}

QString lockWaitReason(bool unanswered, int seconds)
{
    // The lock may be held by another program: only the kind of lock is known, not who holds it.
    if (unanswered)
        return QCoreApplication::translate(
            "filereasons",
            "its file system did not answer the request to lock it within %n seconds", nullptr,
            seconds);
    return QCoreApplication::translate(
        "filereasons", "another program kept it locked for %n seconds", nullptr, seconds);
}

QString stillLockedReason(int seconds)
{
    return QCoreApplication::translate("filereasons", "it was still locked after %n seconds",
                                       nullptr, seconds);
}

QString stallReason(fileprogress::Step step, int seconds)
{
    using fileprogress::Step;
    // One whole text for each step, so that each language can say it its own way.
    switch (step) {
    case Step::Opening:
        return QCoreApplication::translate(
            "filereasons", "the disk did not answer within %n seconds while opening it", nullptr,
            seconds);
    case Step::Reading:
        return QCoreApplication::translate(
            "filereasons", "the disk did not answer within %n seconds while reading it", nullptr,
            seconds);
    case Step::Writing:
        return QCoreApplication::translate(
            "filereasons", "the disk did not answer within %n seconds while writing it", nullptr,
            seconds);
    case Step::Syncing:
        return QCoreApplication::translate(
            "filereasons",
            "the disk did not answer within %n seconds while making sure it was written", nullptr,
            seconds);
    case Step::Checking:
        return QCoreApplication::translate(
            "filereasons",
            "the disk did not answer within %n seconds while checking that it was still there",
            nullptr, seconds);
    case Step::Closing:
        return QCoreApplication::translate(
            "filereasons", "the disk did not answer within %n seconds while closing it", nullptr,
            seconds);
    case Step::Locking:
        return lockWaitReason(true, seconds);
    case Step::Idle:
    case Step::Queued:
        break;
    }
    return QCoreApplication::translate("filereasons", "the disk did not answer within %n seconds",
                                       nullptr, seconds);
}

} // namespace filereasons
