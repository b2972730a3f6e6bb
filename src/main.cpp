// SPDX-License-Identifier: GPL-3.0-or-later
// The entry: all that happens from the command line on is the start-up's.
#include "startup/launch.h"

int main(int argc, char *argv[])
{
    return startup::run(argc, argv);
}
