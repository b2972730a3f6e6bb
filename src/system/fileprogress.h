// SPDX-License-Identifier: GPL-3.0-or-later
// What a file's holder is doing right now, told to whoever sets limits on how long each step may
// take: a file system that does not answer is noticed by the step it hangs in.
#pragma once

namespace fileprogress {

enum class Step {
    Idle,     // between requests
    Queued,   // a request waits for the one before it
    Opening,  // looking the file up, opening or creating it
    Locking,  // asking the other copies for the file
    Reading,  // reading it
    Writing,  // writing it
    Syncing,  // waiting for the disk to hold what was written
    Checking, // making sure the name still leads to the file held
    Closing,  // letting it go
};

} // namespace fileprogress

class FileProgress
{
public:
    virtual ~FileProgress() = default;
    virtual void step(fileprogress::Step step) = 0;
    // Whether whoever waits for the outcome has stopped waiting: what is left undone is left
    // for the next request, and nothing more is written.
    virtual bool givenUp() const { return false; }
};
