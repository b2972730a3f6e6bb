// SPDX-License-Identifier: GPL-3.0-or-later
// Locks on a whole file, asked for and let go on a thread of the file's own, so that a file
// system slow to answer them (a network server whose lock service hangs) never holds up the
// caller past its deadline. The caller is never the window's thread (doc/hiscore-file.md).
#pragma once

#include <QDeadlineTimer>
#include <sys/types.h>

namespace filelock {

enum class Outcome {
    Held,        // the lock is this descriptor's
    Unsupported, // the file system keeps no locks: the file is used without them
    Locked,      // another open file kept a lock on it until the deadline
    NoAnswer,    // the file system did not answer the request by the deadline
    Failed,      // locked, and no thread to wait on; errno says why
};

// Locks the whole file open at fd, for writing or for reading, waiting until the deadline (for
// the request taken over, when fd came from takeOver()). On
// Held and Unsupported the descriptor stays the caller's; otherwise it has been taken from the
// caller, who must not use or close it again: it is closed when the request ends.
Outcome lockWhole(int fd, bool write, const QDeadlineTimer &deadline);

// A request for a write lock on the file with this device and inode, on a descriptor open for
// reading and writing, that an earlier caller gave up on and that has not ended yet: its
// descriptor, taken over by the caller, who then waits for it with lockWhole() as for a request
// of its own, instead of opening the file once more (and leaving one more descriptor waiting for
// each turn given up). -1 when there is none.
int takeOver(dev_t device, ino_t inode);

// Closes fd, and with it any lock it holds, on the file's thread, after the requests made there
// before. Waits for the close until the deadline at most; it happens later otherwise.
void close(int fd, const QDeadlineTimer &deadline);

} // namespace filelock
