// SPDX-License-Identifier: GPL-3.0-or-later
// Files opened only when they are regular files, and read whole, without waiting on anything:
// opening a pipe waits for a writer, and a device may never end (doc/hiscore-file.md).
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace regularfile {

struct ReadResult
{
    QByteArray bytes;    // what the file holds from its start, at most as much as asked for
    bool exists = false; // a missing file reads as no bytes and is no failure
    bool ok = true;
    bool busy = false; // a locked file's read only: other copies held it for the whole wait
    QString reason;    // why not, in plain words, when !ok
};

// Opens the file at path with flags (O_RDONLY or O_RDWR) only if it is a regular file, and
// nothing else, close-on-exec. Returns -1 with errno set, and *mode the kind of file when it was
// there but no regular file (0 otherwise).
int openRegular(const QByteArray &path, int flags, mode_t *mode);

// Reads up to length bytes from offset; fewer at the end of the file. -1 on failure, with errno
// set.
qint64 readFully(int fd, char *into, qint64 length, qint64 offset);

// Reads the whole file, without waiting on anything, when it holds at most maxLength bytes; a
// larger one is not read and fails. A missing file fails too. Takes no lock: for files that the
// program only reads, such as the sound cues.
ReadResult readWhole(const QString &name, qint64 maxLength);

struct Opened
{
    int fd = -1;         // open for reading, close-on-exec; the caller closes it
    bool exists = false; // there, but not to be read, when fd < 0
    QString reason;      // why not, in plain words, when fd < 0
};

// Opens a file for reading, without waiting on anything, when it is a regular file: the same
// care as readWhole's, for a file that is read some other way (the sound module, which the
// system's loader maps). Takes no lock.
Opened openForReading(const QString &name);

} // namespace regularfile
