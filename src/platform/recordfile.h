// SPDX-License-Identifier: GPL-3.0-or-later
// A small file of fixed-size records, named relative to the current directory, read from its
// start and written in place.
//
// Written in place, the file keeps what makes it that file: its hard links, owner, permissions
// and holes, and a file the player may write saves even in a directory the player may not. Each
// write is one system call inside the file's first page, which a local file system carries out
// whole or not at all when the process is killed: the old bytes or the new ones stay, never a
// mix, and nothing temporary is left behind. A write that the system cuts short (a full disk, a
// size limit) is undone from the bytes read just before it. A power cut, or a network file
// system, promises less.
//
// Anything but a regular file (a pipe, a device, a socket, a directory), also behind a symbolic
// link, is never opened for writing and never read: opening a pipe waits for a writer, and a
// device may never end.
#pragma once

#include <QByteArray>
#include <QString>

namespace recordfile {

// The largest span a write may cover, counted from the start of the file: one page.
inline constexpr qint64 AtomicSpan = 4096;

struct ReadResult
{
    QByteArray bytes;    // what the file holds from its start, at most as much as asked for
    bool exists = false; // a missing file reads as no bytes and is no failure
    bool ok = true;
    QString reason; // why not, in plain words, when !ok
};

struct WriteResult
{
    bool ok = true;
    QString reason; // why not, in plain words, when !ok
};

// The full path of a name relative to the current directory, even when that directory has been
// removed (as the system last knew it then).
QString absolutePath(const QString &name);

// Reads at most length bytes from the start of the file, without waiting on anything.
ReadResult readStart(const QString &name, qint64 length);

// Reads the whole file, without waiting on anything, when it holds at most maxLength bytes; a
// larger one is not read and fails. A missing file fails too.
ReadResult readWhole(const QString &name, qint64 maxLength);

// Writes bytes at offset, creating the file when it is missing, and syncs them to the disk.
// offset + bytes.size() must not pass AtomicSpan. On failure the file is as it was (a file the
// write created under its own name is removed again; one made through a link stays, empty).
WriteResult writeAt(const QString &name, qint64 offset, const QByteArray &bytes);

} // namespace recordfile
