// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table window: ten rows of name and points, the newest entry in yellow.
#pragma once

#include <array>

#include "forms/form.h"
#include "scores/hiscorestore.h"
#include "state/gamestate.h"

class MessageBox;
class QLineEdit;
class QPushButton;
class ScoreWindows;

class frmHiscore : public Form
{
    Q_OBJECT
public:
    frmHiscore(GameState &state, HiscoreStore &store, MessageBox &messages, ScoreWindows &windows);

    // While the table's save is out, the window stays until it is done, and a show waits for it.
    void showForm() override;

protected:
    void frameClose() override;
    void applyColours() override;

private:
    friend class TestAccess<frmHiscore>;

    void Form_Activate() override;
    void cmdExit_Click();
    // What Exit does once the table is stored, or the player told why not.
    void exitDone(const HiscoreStore::Outcome &saved);

    // txtName[p - 1] is the name box of place p (place 7's is called txtNAme7), txtPoint[p - 1]
    // its points box.
    std::array<QLineEdit *, HiscorePlaces> txtName;
    std::array<QLineEdit *, HiscorePlaces> txtPoint;
    QPushButton *cmdExit;

    GameState &m_state;
    HiscoreStore &m_store;
    MessageBox &m_messages;
    ScoreWindows &m_windows;
    bool m_saving = false;   // Exit's save is out
    bool m_showOwed = false; // shown meanwhile: shown again once Exit is done
};
