// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, in plain words, from what the system said and what
// can be seen on disk; and the full path the player is told about.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <sys/types.h>

#include "system/fileprogress.h"

namespace filereasons {

// The full path of a name relative to the current directory, even when that directory has been
// removed (as the system last knew it then).
QString absolutePath(const QString &name);

// The full path that a symbolic link at name points to, resolved against the link's own
// directory; an empty text for no link.
QString linkTargetPath(const QString &name);

// Why a file that is there cannot be used: it is no regular file (of this mode), perhaps behind
// a link.
QString notRegular(const QString &name, mode_t mode);

// What the system said (errno), for the failures that reading and writing share.
QString commonReason(int error);

// The system's own words for errno, as a clause ("no space left on device"): for the errors
// that have no words of the game's.
QString systemWords(int error);

// Why a directory on the way (named by its path) could not be made or entered, naming it. Said
// in the player's language also before the application exists.
QString directoryReason(const QByteArray &path, int error);

// Why a file could not be read.
QString readReason(const QString &name, int error);

// Why a file could not be written, or made where it was missing (existed false).
QString writeReason(const QString &name, int error, bool existed);

// A write stopped by the file-size limit (ulimit -f) before the end of what the file holds.
QString sizeLimitReason();

// Why a file to be read only is not there: none at all, or a link to none.
QString missing(const QString &name);

// A file larger than it may be, when opened or once read.
QString tooLarge(qint64 size, qint64 maxLength);
QString grewTooLarge(qint64 maxLength);

// Another copy kept the file locked for the whole wait, or its file system did not answer the
// request to lock it (unanswered).
QString lockWaitReason(bool unanswered, int seconds);

// A wait for the lock that was still going on when the program had to end.
QString stillLockedReason(int seconds);

// The disk did not answer within seconds while the file was in this step (any but Idle, Queued
// and Locking, which has lockWaitReason).
QString stallReason(fileprogress::Step step, int seconds);

} // namespace filereasons
