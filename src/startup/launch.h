// SPDX-License-Identifier: GPL-3.0-or-later
// The program from its command line to its end: what the command line asks for, the display
// and platform, the application, the sound system and the program's windows.
#pragma once

namespace startup {

// Runs the program; returns its exit status. argc and argv as main() has them: the application
// keeps them for its whole life.
int run(int &argc, char **argv);

} // namespace startup
