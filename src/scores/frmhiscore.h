// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table window: ten rows of name and points, the newest entry in yellow.
#pragma once

#include <array>

#include "forms/form.h"
#include "state/gamestate.h"

class HiscoreFile;
class QLineEdit;
class QPushButton;
class ScoreWindows;

class frmHiscore : public Form
{
    Q_OBJECT
public:
    frmHiscore(GameState &state, HiscoreFile &file, ScoreWindows &windows);

protected:
    void frameClose() override;
    void applyColours() override;

private:
    friend class TestAccess<frmHiscore>;

    void Form_Activate() override;
    void cmdExit_Click();

    // txtName[p - 1] is the name box of place p (place 7's is called txtNAme7), txtPoint[p - 1]
    // its points box.
    std::array<QLineEdit *, HiscorePlaces> txtName;
    std::array<QLineEdit *, HiscorePlaces> txtPoint;
    QPushButton *cmdExit;

    GameState &m_state;
    HiscoreFile &m_file;
    ScoreWindows &m_windows;
};
