// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the sound module with care: a file that is no regular file, or an ELF file that does not
// hold what its headers promise, is never handed to the system's loader.
#pragma once

#include <QString>

#include "system/soundbackend.h"

// Where the sound module is looked for: beside the executable first, then in the installed
// module directory (relative to the executable's). Returns the first path that exists, or an
// empty text.
QString soundModulePath(const QString &exeDir, const QString &moduleDir);

namespace soundmodule {

// Why the shared library open on fd cannot be loaded safely, in plain words, or an empty text.
// The loader maps each segment from the file as its program headers place it, and touching a
// page past the end of the file ends the program (SIGBUS); so every header, segment and section
// must lie within the file, the header sizes must be this system's, and the library must be
// built for the same kind of computer as the running program. Reads through fd, never by name.
QString damage(int fd);

struct Loaded
{
    CreateSoundBackend *create = nullptr; // the module's entry, when it loaded
    QString failure; // one line for the player when it did not: the module is missing or damaged
};

// Finds the module (see soundModulePath), opens it without waiting on anything, checks it and
// loads the very file that was checked. Blocks on the disk like any read: call it off the
// window's thread. The module stays loaded to the end of the program.
Loaded load(const QString &exeDir, const QString &moduleDir);

} // namespace soundmodule
