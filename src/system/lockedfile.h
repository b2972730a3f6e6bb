// SPDX-License-Identifier: GPL-3.0-or-later
// A small file, named relative to the current directory, held by one copy of the game at a time:
// read from its start and written in place while the other copies wait. Written in place so
// that the file stays that file (its links, owner and permissions) and a kill leaves the old
// bytes or the new ones; locked so that no copy reads half of another's write or writes over a
// newer table. How and why in full: doc/hiscore-file.md.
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
