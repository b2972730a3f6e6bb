// Reading and writing the high-score file. The file is read once and written once per operation:
// a save or a load builds the whole new file in memory and swaps it in atomically, so a crash,
// a kill or a full disk leaves either the old file or the new one on disk, never a mix.
#include "scores/hiscorefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString absolutePath()
{
    // Resolved anew each time: the file belongs to whatever directory is current now.
    return QFileInfo(hiscorefile::fileName()).absoluteFilePath();
}

QString quoted(const QString &path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

// Plain words for what the system reported. Qt's own text is a last resort: it is sometimes
// just "Unknown error".
QString plainReason(int error, const QString &qtText)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
#endif
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EFBIG:
        return QStringLiteral("the file would grow past the allowed size");
    case EIO:
        return QStringLiteral("the disk reported a read or write error");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission was denied");
    case ENOENT:
        return QStringLiteral("the directory no longer exists");
    case ENOTDIR:
        return QStringLiteral("a part of the path is not a directory");
    case EISDIR:
        return QStringLiteral("it is a directory, not a file");
    case ENAMETOOLONG:
        return QStringLiteral("the path is too long");
    case ELOOP:
        return QStringLiteral("the path runs through too many symbolic links");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many files are open");
    case ENOMEM:
        return QStringLiteral("the computer ran out of memory");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("the file is in use");
    default:
        break;
    }
    if (!qtText.isEmpty() && !qtText.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive))
        return qtText.at(0).toLower() + qtText.mid(1);
    return QStringLiteral("an unexpected error occurred");
}

// Why a file could not be read. What can be seen on disk comes first: the errno left behind by
// a failed call is less reliable.
QString readFailureReason(const QString &path, int error, const QString &qtText)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a directory, not a file");
    if (info.exists() && !info.isReadable())
        return QStringLiteral("you have no permission to read it");
    return plainReason(error, qtText);
}

QString writeFailureReason(const QString &path, int error, const QString &qtText)
{
    const QFileInfo link(path);
    // The file is replaced where a symbolic link points.
    const QFileInfo target(link.isSymLink() ? link.symLinkTarget() : path);
    const QFileInfo directory(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("it is a directory, not a file");
    if (!directory.exists())
        return QStringLiteral("the directory no longer exists");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("the file is read-only");
    if (!directory.isWritable())
        return QStringLiteral("the directory is read-only");
    return plainReason(error, qtText);
}

struct FileContents
{
    QByteArray bytes; // what could be read
    bool existed = false;
    bool readable = true;
    bool isDirectory = false;
    QString reason; // why not, when not readable
};

FileContents readWholeFile(const QString &path)
{
    FileContents contents;
    if (QFileInfo(path).isDir()) {
        contents.existed = true;
        contents.readable = false;
        contents.isDirectory = true;
        contents.reason = readFailureReason(path, EISDIR, {});
        return contents;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno;
        // No file yet is no failure: the write that follows creates it.
        if (error == ENOENT || !QFileInfo::exists(path))
            return contents;
        contents.existed = true;
        contents.readable = false;
        contents.reason = readFailureReason(path, error, file.errorString());
        return contents;
    }
    contents.existed = true;
    errno = 0;
    contents.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.readable = false;
        contents.reason = readFailureReason(path, errno, file.errorString());
    }
    return contents;
}

// Swaps the new contents in whole. On failure the old file is untouched and *reason says why.
bool replaceFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile out(path);
    errno = 0;
    // Unbuffered, so that every byte reaches the system inside write() and a failure shows in
    // its count: Qt 6.4's commit() does not notice when flushing its own buffer fails, and would
    // put a cut-off file in place of the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = writeFailureReason(path, errno, out.errorString());
        return false;
    }
    errno = 0;
    bool written = out.write(bytes) == bytes.size();
#ifdef Q_OS_UNIX
    // commit() syncs too but ignores the result; some file systems report a full disk or a
    // failing device only here.
    if (written && ::fsync(out.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        written = false;
#endif
    if (!written) {
        const int error = errno;
        const QString qtText = out.errorString();
        out.cancelWriting();
        *reason = writeFailureReason(path, error, qtText);
        return false;
    }
    errno = 0;
    if (!out.commit()) {
        *reason = writeFailureReason(path, errno, out.errorString());
        return false;
    }
    return true;
}

} // namespace

void LoadHiscoreTable(GameState &state, MessageBox &messages)
{
    const QString path = absolutePath();
    const FileContents contents = readWholeFile(path);
    hiscorefile::fillTableFromBytes(state, contents.bytes);
    if (!contents.readable) {
        // Writing the stamp now would throw away the records that could not be read.
        messages.show(QStringLiteral("Could not read the high scores from %1: %2.")
                          .arg(quoted(path), contents.reason));
        return;
    }
    QByteArray bytes = contents.bytes;
    hiscorefile::writeRecord(bytes, hiscorefile::MakerRecord, state.MakerTag);
    QString reason;
    if (!replaceFile(path, bytes, &reason)) {
        const QString text = contents.existed
                                 ? QStringLiteral("Could not update the high score file %1: %2.")
                                 : QStringLiteral("Could not create the high score file %1: %2.");
        messages.show(text.arg(quoted(path), reason));
    }
}

bool SaveHiscoreTable(const GameState &state, MessageBox &messages)
{
    const QString path = absolutePath();
    const FileContents contents = readWholeFile(path);
    if (!contents.readable) {
        // The new file is the old one with the table replaced; without the old bytes, a save
        // would destroy whatever else the file holds.
        const QString reason = contents.isDirectory
                                   ? contents.reason
                                   : QStringLiteral("the file that is there could not be read (%1)")
                                         .arg(contents.reason);
        messages.show(
            QStringLiteral("Could not save the high scores to %1: %2.").arg(quoted(path), reason));
        return false;
    }
    QByteArray bytes = contents.bytes;
    hiscorefile::storeTableInBytes(bytes, state);
    QString reason;
    if (!replaceFile(path, bytes, &reason)) {
        messages.show(
            QStringLiteral("Could not save the high scores to %1: %2.").arg(quoted(path), reason));
        return false;
    }
    return true;
}
