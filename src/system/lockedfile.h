// SPDX-License-Identifier: GPL-3.0-or-later
// A small file, named relative to the current directory, held by one copy of the game at a time:
// read from its start and written in place while the other copies wait.
//
// Written in place, the file keeps what makes it that file: its hard links, owner, permissions
// and holes, and a file the player may write saves even in a directory the player may not. Each
// write is one system call inside the file's first page, which a local file system carries out
// whole or not at all when the process is killed: the old bytes or the new ones stay, never a
// mix, and nothing temporary is left behind. A write that the system cuts short (a full disk, a
// size limit) is undone from the bytes read just before it. A power cut, or a network file
// system, promises less.
//
// Only a regular file is opened (system/regularfile.h). Copies of the game take turns on it: a
// LockedFile holds a lock on it (an open file description lock, which the kernel drops with the
// file however the process ends) from its read to its write, so a copy never reads half of
// another's write, nor writes over a table that another wrote after its read. A copy waits for
// the others a few seconds at most and then gives up with a reason. On a network file system the
// lock goes to the server, where it holds between computers as far as the server keeps locks; a
// file system that keeps none is used unlocked. The lock is asked for, and let go, on a thread of
// the file's own (system/filelock.h), so a server that is slow to answer is given up on in the
// same few seconds, with the windows drawing.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <sys/types.h>

#include "system/fileprogress.h"
#include "system/regularfile.h"

// One copy's hold on the file, from construction to destruction: the file is opened for reading
// and writing (created when it is missing), or for reading only where it may not be written,
// and locked against the other copies. Keep the hold short: never wait on the player while the
// file is held.
class LockedFile
{
public:
    // The largest span a write may cover, counted from the start of the file: one page.
    static constexpr qint64 AtomicSpan = 4096;

    // How long the other copies are waited for before the file is given up on, counted from the
    // lock request alone.
    static constexpr int LockWaitMs = 3000;
    // How long the holder waits for the file to be let go; a close that takes longer ends on the
    // file's own thread.
    static constexpr int CloseWaitMs = 1000;

    struct WriteResult
    {
        bool ok = true;
        bool busy = false;
        // The bytes were written, but the file is no longer the one at its name: it was renamed
        // over, moved away or deleted meanwhile, and what was written is not where the next read
        // looks. ok stays true: the file written is whole.
        bool replaced = false;
        // The write failed, and so did putting back what the file held: it may hold either.
        bool undoFailed = false;
        QString reason; // why not, in plain words, when !ok
    };

    // progress, when given, hears each step as it starts.
    explicit LockedFile(const QString &name, FileProgress *progress = nullptr);
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // Reads at most length bytes from the start of the file, without waiting on anything.
    regularfile::ReadResult readStart(qint64 length);

    // Writes bytes at offset and syncs them to the disk. offset + bytes.size() must not pass
    // AtomicSpan. On failure the file is put back as it was (a file that was created here under
    // its own name and that nobody wrote is removed again; one made through a link stays,
    // empty); where even that fails, the result says so.
    WriteResult writeAt(qint64 offset, const QByteArray &bytes);

private:
    void open();
    QString busyReason() const;
    void step(fileprogress::Step s)
    {
        if (m_progress)
            m_progress->step(s);
    }

    QString m_name;
    FileProgress *m_progress;
    QByteArray m_path;
    int m_fd = -1;
    bool m_writable = false;
    bool m_existed = true;
    bool m_created = false; // here, under its own name (a link's target stays)
    bool m_busy = false;
    bool m_unanswered = false; // busy because the file system did not answer, not another's lock
    int m_readError = 0;       // why the file could not be opened at all
    int m_writeError = 0;      // why it could not be opened for writing
    mode_t m_mode = 0;         // the kind of file, when it is there but no regular file
};
