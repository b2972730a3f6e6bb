// SPDX-License-Identifier: GPL-3.0-or-later
// What the high-score windows reach of the program's other windows.
#pragma once

class Form;
class frmHiscore;

class ScoreWindows
{
public:
    virtual ~ScoreWindows() = default;
    // The game window, which the score windows only enable and show.
    virtual Form &gameWindow() = 0;
    // The high-score table window, created on first use.
    virtual frmHiscore &hiscoreWindow() = 0;
    // Whether the score entry dialog is up, waiting for the player's name.
    virtual bool scoreEntryOpen() const = 0;
};
