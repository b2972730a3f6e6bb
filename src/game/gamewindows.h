// SPDX-License-Identifier: GPL-3.0-or-later
// What the game window reaches of the program's other windows and of the program itself.
#pragma once

#include "scores/scorewindows.h"

class frmPoints;

class GameWindows : public ScoreWindows
{
public:
    // The score entry dialog, created on first use.
    virtual frmPoints &pointsWindow() = 0;
    // Ends the program at once: nothing is asked, nothing is saved.
    virtual void endProgram() = 0;
};
