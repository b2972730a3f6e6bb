// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --data-dir, and Qt's own options, read before
// anything else happens, so that asking for help opens no window and needs no display.
#pragma once

#include <QString>
#include <QStringList>

namespace commandline {

enum class Action { Run, Help, Version, Mistake };

struct Parsed
{
    Action action = Action::Run;
    bool dataDir = false; // keep Hiscore.dat in the user's data directory
    QString platform;     // the Qt platform named with -platform: no display may be needed
    QString display;      // the X display named with -display, which Qt connects to
    QString text;         // what to print for Help, Version and Mistake
};

// Reads the arguments (the program's name first). Qt's own options (-platform, -style,
// -display ...) are accepted and left for Qt.
Parsed parse(const QStringList &arguments);

// The program's version, as the build gives it ("1.1").
QString version();

} // namespace commandline
